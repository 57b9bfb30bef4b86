/*
 * Draws a health bar that follows its target, in a form with sliders or one with two images.
 * `SetMaxValue` settles the width and ticks, `SetValue` records the new health, and `LateFrame`
 * moves the trail and the bar. `SetTarget` forgets the old maximum, so the next one sets the
 * standard again.
 */
#include "ui/floating/ui_item_blood.h"

#include "engine/animation/animator.h"
#include "engine/core.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/text.h"
#include "foundation/helpers/node_lookup.h"
#include "ui/floating/floating.h"

namespace game {
namespace {

constexpr float kStandardWidth = 200;
constexpr float kMostGrowth = 1.5f;
constexpr float kBackgroundMargin = 10;

}  // namespace

void UIItemBlood::Describe(engine::Fields& field) {
    field("preScale", preScale);
    field("parentScale", parentScale);
    field("slider_HP", slider_HP);
    field("slider_LT", slider_LT);
    field("slider_Add", slider_Add);
    field("image_BG", image_BG);
    field("reduceSpeed", reduceSpeed);
}

void UIItemBlood::Created() {
    pic_Blood = MYTranfrom::GetComp<engine::Image>(node(), "Image");
    pic_LTBlood = MYTranfrom::GetComp<engine::Image>(node(), "ImageLT");
    label_Blood = MYTranfrom::GetComp<engine::Text>(node(), "Text");
    aniTrigger = node().Get<engine::ClipPlayer>();
}

void UIItemBlood::SetTarget(engine::Node* m, float mHeight) {
    target = m;
    height = mHeight;
    if (pic_LTBlood) pic_LTBlood->fillAmount = 1;
    save_MaxHP.reset();
    justTargeted = true;
}

void UIItemBlood::SetMaxValue(float mMaxHP, bool mInit) {
    if (mMaxHP == save_MaxHP || mMaxHP <= 0) return;
    if (mInit || !save_MaxHP) {
        save_MaxHP = mMaxHP;
        // Keeps the number of cells and derives their worth: a maximum of 600 over 6 cells makes
        // 100 each.
        defBloodValue = mMaxHP / defGridNum;
        defScale = kStandardWidth;
    } else {
        // Growth is measured against the standard maximum, not the previous one. After 600, a
        // maximum of 900 gives width 300 and 9 cells; 1200 is capped to the same.
        const float shown = std::min(mMaxHP, kMostGrowth * *save_MaxHP);
        defScale = kStandardWidth * shown / *save_MaxHP;
        defGridNum = shown / defBloodValue;
    }
    if (slider_HP) Resize();
    PlayInitClip();
}

void UIItemBlood::Resize() {
    for (const auto& slider : {slider_HP, slider_LT, slider_Add}) slider->SetWidth(defScale);
    image_BG->SetWidth(defScale + kBackgroundMargin);
    PlaceTicks();
}

void UIItemBlood::PlaceTicks() {
    // Six cells need five ticks between them.
    while (std::ssize(listScale) < engine::ToInt(defGridNum) - 1) {
        listScale.emplace_back(engine::Instantiate(&*preScale, parentScale));
    }
    engine::Vec3 place = preScale->localPosition();
    float cellsBefore = 0;
    for (const auto& tick : listScale) {
        tick->SetActive(cellsBefore < defGridNum);
        // Positions count from the bar's middle: at width 200 with 6 cells, the first tick is at
        // about -66.7 and the third at 0.
        place.x = defScale * (++cellsBefore / defGridNum - 0.5f);
        tick->SetLocalPosition(place);
    }
}

void UIItemBlood::PlayInitClip() {
    if (aniTrigger) aniTrigger->Play("BloodTriggerInit");
}

void UIItemBlood::SetValue(float mHP, float mMaxHP, bool mInit) {
    curValue = mMaxHP > 0 ? mHP / mMaxHP : 0;
    if (!slider_HP) {
        pic_Blood->fillAmount = curValue;
        return;
    }

    if (mInit) {
        PlayInitClip();
        // Set before the value is read back below, so that no loss or heal is seen.
        slider_HP->SetValue(curValue);
    } else if (aniTrigger) {
        aniTrigger->Play();
    }
    save_SliderValue = slider_HP->value();
    const bool damaged = curValue < save_SliderValue;
    // On a fall from 0.8 to 0.5 the bar drops at once and the trail starts at 0.8. On a rise
    // `slider_Add` jumps to the goal and the bar follows.
    slider_LT->SetValue(damaged ? save_SliderValue : 0);
    slider_Add->SetValue(damaged ? 0 : curValue);
    if (damaged) slider_HP->SetValue(curValue);
    label_Blood->text = fmt::format("{}/{}", engine::ToInt(mHP), engine::ToInt(mMaxHP));
    delayTime = 0;
}

void UIItemBlood::SetActive(engine::Node& obj, bool active) {
    if (obj.active() != active) obj.SetActive(active);
}

void UIItemBlood::LateFrame() {
    if (!target) return;
    // Not in `SetTarget`, which is called before the bar is put on the canvas.
    if (std::exchange(justTargeted, false)) SinkBehindViews(node());

    if (delayTime > 0) {
        delayTime -= engine::Time().delta;
    } else {
        MoveTrail(engine::Time().delta * reduceSpeed);
    }
    // The height is added only to a fresh position; otherwise the bar would climb further every
    // frame.
    if (FloatOver(node(), *target)) {
        node().SetLocalPosition(node().localPosition() + engine::kUp * height);
    }
}

void UIItemBlood::MoveTrail(float step) {
    if (!slider_HP) {
        pic_LTBlood->fillAmount = engine::Approach(pic_LTBlood->fillAmount, curValue, step);
        return;
    }
    const bool damaged = curValue < save_SliderValue;
    SetActive(slider_LT->node(), damaged);
    SetActive(slider_Add->node(), curValue > save_SliderValue);
    engine::Slider& moving = damaged ? *slider_LT : *slider_HP;
    // At the default speed of 0.1, a trail from 0.8 to 0.5 takes three seconds.
    moving.SetValue(engine::Approach(moving.value(), curValue, step));
}

}  // namespace game
