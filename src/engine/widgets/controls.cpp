/*
 * Turns pointer events into button states and clicks, and paints a gauge. The down, up and exit
 * handlers just set a flag; `Frame` turns it into a depth from 0 to 1, and `look` makes scale and
 * tint of that. A click ends in the virtual `Clicked`, which `Toggle` extends.
 */
#include "engine/widgets/controls.h"

#include "engine/scene/clock.h"
#include "engine/support/log.h"

namespace engine {
namespace {

constexpr Color kPressedTint{0.86f, 0.86f, 0.86f};
constexpr Color kDisabledTint{0.55f, 0.55f, 0.55f};
constexpr float kRiseSeconds = 0.1f;

}  // namespace

void Button::Describe(Fields& field) {
    Image::Describe(field);
    field("interactable", interactable);
    field("pressedScale", pressedScale);
    field("call", call);
}

// At depth 0.5 a `pressedScale` of 0.9 gives a scale of 0.95. A `pressedScale` of exactly 1 drops
// the darkening too.
Widget::Look Button::look() const {
    if (!interactable) return {.tint = kDisabledTint};
    if (pressedScale == 1) return {};
    return {Lerp(1, pressedScale, depth_), Lerp(kWhite, kPressedTint, depth_)};
}

void Button::OnPointerDown(const PointerEvent&) { pressed_ = true; }

void Button::OnPointerUp(const PointerEvent&) { pressed_ = false; }

void Button::OnPointerExit(const PointerEvent&) { pressed_ = false; }

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) Clicked();
}

void Button::Clicked() {
    onClick();
    // A listener of `onClick` may have destroyed the button, so `alive` is asked before the node
    // is used.
    if (call.empty() || !alive()) return;
    for (Node* each = &node(); each; each = each->parent()) {
        if (each->Call(call)) return;
    }
    LogError("{}: nothing from here up has a method \"{}\"", node().Path(), call);
}

// It goes down at once, so that the shortest tap shows, and comes up gently.
void Button::Frame() {
    depth_ = pressed_ ? 1 : Approach(depth_, 0, Time().realDelta / kRiseSeconds);
}

void Button::Disabled() {
    pressed_ = false;
    depth_ = 0;
}

void Toggle::Describe(Fields& field) {
    Button::Describe(field);
    field("isOn", on_);
    field("mark", mark);
}

void Toggle::Created() {
    Button::Created();
    if (mark) mark->SetActive(on_);
}

// The early return also ends the recursion when a listener sets the same value again.
void Toggle::SetOn(bool on) {
    if (on == on_) return;
    on_ = on;
    if (mark) mark->SetActive(on);
    onValueChanged(on);
}

// Flips first, so that `onClick` and `call` find the new state.
void Toggle::Clicked() {
    SetOn(!on_);
    Button::Clicked();
}

void Slider::Describe(Fields& field) {
    Image::Describe(field);
    field("value", value_);
    field("minValue", minValue);
    field("maxValue", maxValue);
    field("bar", bar);
    field("barColor", barColor);
    field("padding", padding);
}

void Slider::SetValue(float value) {
    value_ = std::isnan(value) ? minValue : Clamp(value, minValue, maxValue);
}

void Slider::Paint(Painter& painter) const {
    Image::Paint(painter);
    if (!bar || maxValue <= minValue) return;
    Rect area{rect().min + padding, rect().max - padding};
    // With a range of 0 to 10, a value of 2.5 and an area from 4 to 104, the bar ends at 29. It is
    // squeezed, not cropped, so its right border still shows.
    area.max.x = Lerp(area.min.x, area.max.x, (value_ - minValue) / (maxValue - minValue));
    PaintSliced(painter, *bar, area, area, barColor);
}

}  // namespace engine
