/*
 * Binds the parts of a skill's button and lights its highlight for a fixed time, with a routine
 * that switches it off again.
 */
#include "ui/helpers/skill_item.h"

#include "engine/core.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/text.h"
#include "ui/framework/view_parts.h"
#include "ui/helpers/on_button_pressed.h"

namespace game {
namespace {

constexpr float kHighlightSeconds = 0.7f;

}  // namespace

void SkillItem::Describe(engine::Fields& field) {
    field("btn", btn);
    field("nameText", nameText);
    field("descText", descText);
    field("costText", costText);
    field("eff", eff);
    field("icon", icon);
    field("press", press);
}

// The highlight starts dark whenever the component is enabled.
void SkillItem::Enabled() { eff->SetActive(false); }

void SkillItem::ShowEff() {
    // A hide still pending from an earlier call would cut the new highlight short.
    StopRoutines();
    eff->SetActive(true);
    StartRoutine(HideAfter(eff, kHighlightSeconds));
}

}  // namespace game
