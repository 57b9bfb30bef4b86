#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/widgets/pointer.h"
#include "ui/input/joy_listeners.h"

namespace game {

/// The eighth of the compass that a drag points into, clockwise.
enum class JoyStick_DirType {
    center,
    top,
    topRight,
    right,
    bottomRight,
    bottom,
    bottomLeft,
    left,
    topLeft,
};

/// What the five joysticks share. The node is the stick's base and jumps to the finger; below it
/// are the knob "touch", its highlight "touch/touch_On" and the direction's "Light".
///
/// A stick follows the primary pointer. Its sizes and its deflection are in units of `kUnit`.
class JoyStickBase : public engine::Component,
                     public engine::PressHandler,
                     public engine::DragHandler {
public:
    static constexpr float kUnit = 100;  ///< Pixels.

    float MinSize = 0;           ///< The light comes on beyond this.
    float MaxSize = 0;           ///< The finger is never further from the base, or the knob.
    float m_minRadius = 3;       ///< Within this the finger picks no sector.
    float pointDistance = 1.7f;  ///< Of a steering stick's knob from its base.
    JoyStick_DirType dirType = JoyStick_DirType::center;
    /// For each sector from `top` on: a mark to light, and a point outward from it.
    std::vector<engine::Ref<engine::Node>> holdObjects, subObjects;

    void Describe(engine::Fields& field) override;

    /// The reading that a touch starts with is still that of the last drag.
    void OnPointerDown(const engine::PointerEvent& event) override;
    /// The first step of a drag raises the touch's start once more.
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    /// The sector of an angle in degrees, clockwise from the screen's right.
    static JoyStick_DirType SectorOf(float angle);

protected:
    enum class Kind {
        Free,      ///< Any direction; the knob stops at the rim.
        Sectored,  ///< Likewise, but it reports the direction of the sector last entered.
        Steering,  ///< Any direction outside a dead zone; the base is dragged along.
    };
    struct Design {
        Kind kind;
        float restY;  ///< Pixels, in the parent.
        bool reportsLength;
    };

    explicit JoyStickBase(Design design) : design(design) {}

    void Created() override;
    /// On the canvas.
    static engine::Vec3 Finger();
    engine::Vec3 RestPosition() const { return {0, design.restY, 0}; }

    virtual JoyListeners& listeners() const = 0;
    // For a stick with more to show. Each runs before the listeners hear of it.
    virtual void ShowPress() {}
    virtual void ShowDrag(bool /*deflected*/) {}
    virtual void ShowRelease() {}

    JoyData m_Data;
    engine::Ref<engine::Node> light;

private:
    void Disabled() override { OnPointerUp({}); }

    /// Updates `dirType` for a finger that is `distance` from the base.
    void GetDir(engine::Vec2 direction, float distance);
    void LightSector(JoyStick_DirType sector);
    engine::Vec2 Reported(engine::Vec2 direction, bool deflected) const;

    const Design design;
    engine::Ref<engine::Node> point;
    engine::Ref<engine::Node> touch_On;
    float _mixR = 0;
    float _maxR = 0;
    bool touchdown = false;  ///< The finger has dragged since the last release.
};

/// Gives a class of joystick its own listeners and its own `instance`.
template <class Stick>
class JoyStickOf : public JoyStickBase, public JoyEvents<Stick> {
public:
    /// The one that was created last, if it still exists.
    static Stick* instance() { return static_cast<Stick*>(engine::Local<Latest>().stick.get()); }

protected:
    using JoyStickBase::JoyStickBase;

private:
    struct Latest {
        engine::Ref<JoyStickBase> stick;
    };

    void Created() override {
        JoyStickBase::Created();
        engine::Local<Latest>().stick = this;
    }
    JoyListeners& listeners() const override { return JoyEvents<Stick>::Lists(); }
};

class JoyStick final : public JoyStickOf<JoyStick> {
public:
    JoyStick() : JoyStickOf({.kind = Kind::Free, .restY = -700, .reportsLength = true}) {}
};

class JoyStick_Cross final : public JoyStickOf<JoyStick_Cross> {
public:
    JoyStick_Cross()
        : JoyStickOf({.kind = Kind::Sectored, .restY = -700, .reportsLength = false}) {}
};

class JoyStick_Dir8 final : public JoyStickOf<JoyStick_Dir8> {
public:
    JoyStick_Dir8() : JoyStickOf({.kind = Kind::Sectored, .restY = -550, .reportsLength = false}) {}
};

class JoyStick_Dir8_Move final : public JoyStickOf<JoyStick_Dir8_Move> {
public:
    JoyStick_Dir8_Move()
        : JoyStickOf({.kind = Kind::Steering, .restY = -550, .reportsLength = false}) {}
};

/// The stick that the hero listens to. Beside its base it has a picture of a stick, which stays
/// where the finger came down.
class JoyStick_Dir_Move_Remote final : public JoyStickOf<JoyStick_Dir_Move_Remote> {
public:
    engine::Ref<engine::Node> JoyStickObject;  ///< The picture; a sibling of the base.
    engine::Ref<engine::Node> JoyCenter;       ///< Its knob.
    engine::Ref<engine::Node> JoyLight;        ///< Shown while the finger is down.
    engine::Ref<engine::Node> JoyLightRotate;  ///< Turned the way of the drag.

    JoyStick_Dir_Move_Remote()
        : JoyStickOf({.kind = Kind::Steering, .restY = -550, .reportsLength = true}) {}

    void Describe(engine::Fields& field) override;

private:
    void ShowPress() override;
    void ShowDrag(bool deflected) override;
    void ShowRelease() override;
};

}  // namespace game
