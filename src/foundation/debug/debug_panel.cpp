#include "foundation/debug/debug_panel.h"

#include "engine/widgets/controls.h"
#include "foundation/debug/debug_toggle.h"

namespace game {

void DebugPanel::Describe(engine::Fields& field) {
    field("TogglePlayerTurn", TogglePlayerTurn);
    field("ToggleUseEffect", ToggleUseEffect);
    field("ToggleButtleMoreCol", ToggleButtleMoreCol);
    field("ToggleButtleParticle", ToggleButtleParticle);
}

void DebugPanel::Started() {
    const auto bind = [this](engine::Toggle& toggle, bool DebugToggle::*setting) {
        toggle.onValueChanged.Add(
            {this, [setting](bool on) { DebugToggle::Instance().*setting = on; }});
    };
    bind(*TogglePlayerTurn, &DebugToggle::IsPlayerTurn);
    bind(*ToggleUseEffect, &DebugToggle::IsUseEffect);
    bind(*ToggleButtleMoreCol, &DebugToggle::IsButtleMoreCol);
    bind(*ToggleButtleParticle, &DebugToggle::IsButtleParticle);
}

}  // namespace game
