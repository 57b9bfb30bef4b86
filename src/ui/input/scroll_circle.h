#pragma once

#include "engine/scene/node.h"
#include "engine/widgets/pointer.h"
#include "ui/input/joy_listeners.h"

namespace engine {
class Camera;
}

namespace game {

enum class JoyNameType { MoveJoy, AttackJoy };

/// A joystick whose knob runs round the inside of its rim, and whose direction snaps to the
/// screen's axes. The node is the area that takes touches; the stick is its "panel/bg". Lengths are
/// pixels of the design size.
class ScrollCircle final : public engine::Component,
                           public engine::PressHandler,
                           public engine::DragHandler,
                           public JoyEvents<ScrollCircle> {
public:
    // What the lists of every joystick take.
    using JoyTouchStart = engine::Callback<JoyData>;
    using JoyTouching = engine::Callback<JoyData>;
    using JoyTouchEnd = engine::Callback<JoyData>;

    engine::Ref<engine::Camera> uiCamera;  ///< None for the game's own.
    JoyNameType JoyType = JoyNameType::MoveJoy;
    float StableRadius = 0;             ///< A finger that moves less is taken to be still.
    float StableAngle = 0;              ///< A heading within this of an axis snaps to it.
    engine::Vec2 defaultBGPos{0, 700};  ///< Where a press puts the stick.
    bool bShowDirection = true;

    /// While this is set a press only tests for a double click, and it takes a drag to start the
    /// stick.
    static engine::Action& OnDoubleClick();

    void Describe(engine::Fields& field) override;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    static constexpr float kNoClick = -1;

    void Created() override;
    void Enabled() override;
    void Disabled() override { touchdown = false; }

    /// A point of the screen, measured from its centre.
    engine::Vec2 GetPos(engine::Vec2 screenPoint) const;
    void TestDoubleClick(engine::Vec2 finger);
    void Begin(engine::Vec2 finger);
    /// Takes a reading, and shows it.
    void DealDrag(engine::Vec2 finger);

    engine::Ref<engine::Node> child;      ///< The stick.
    engine::Ref<engine::Node> touch;      ///< The knob.
    engine::Ref<engine::Node> direction;  ///< The arrow.
    engine::Vec3 StartPos;                ///< Where the stick rests.
    float mRadius = 0;
    float mRadiusSmall = 0;  ///< Of the knob's path.

    JoyData m_Data;
    int mTouchID = -1;
    bool touchdown = false;
    bool bDrag = false;
    engine::Vec2 Origin;
    engine::Vec2 touchdownpos;    ///< The last place of the finger that counted.
    float fClickTime = kNoClick;  ///< Of a click that may become a double one.
};

}  // namespace game
