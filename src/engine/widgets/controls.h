#pragma once

#include <string>

#include "engine/support/callback.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointer.h"

namespace engine {

/// An image that can be clicked. While pressed it is drawn smaller and darker, with all below it.
class Button : public Image, public PressHandler {
public:
    Signal<> onClick;
    bool interactable = true;    ///< When false it is dimmed, and swallows its clicks.
    float pressedScale = 0.93f;  ///< 1 for a button that shows no reaction.
    /// Lets content bind a click to a listed method of the nearest node, from this one up, that has
    /// it.
    std::string call;

    void Describe(Fields& field) override;
    Look look() const override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    virtual void Clicked();

private:
    void Frame() override;
    void Disabled() override;

    bool pressed_ = false;
    float depth_ = 0;  ///< Follows `pressed_`: 0 up, 1 down.
};

/// A button that each click switches on or off.
class Toggle final : public Button {
public:
    Signal<bool> onValueChanged;
    Ref<Node> mark;  ///< Active while the toggle is on.

    void Describe(Fields& field) override;

    bool isOn() const { return on_; }
    void SetOn(bool on);

private:
    void Created() override;
    void Clicked() override;

    bool on_ = false;
};

/// A gauge: its sprite is the trough, in which a bar grows from the left. It takes no touches.
class Slider final : public Image {
public:
    float minValue = 0;
    float maxValue = 1;
    SpritePtr bar;
    Color barColor;
    float padding = 0;  ///< Between the trough's edge and the bar.

    void Describe(Fields& field) override;
    void Paint(Painter& painter) const override;

    float value() const { return value_; }
    /// Clamps to the range; a value that is not a number gives its low end.
    void SetValue(float value);

private:
    float value_ = 0;
};

}  // namespace engine
