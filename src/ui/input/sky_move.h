#pragma once

#include "engine/scene/node.h"

namespace game {

class EventData;

enum class HorizMoveDir { MoveLeft, MoveRight, Straight };
/// Up is toward +z.
enum class VerticalMoveDir { MoveUp, MoveDown, Straight };

/// Moves its node over the ground as the finger slides; an alternative to `RoleMove`.
///
/// The scene's node "rayObject" chases the targets of `GameInput` within a box. The scene needs a
/// ceiling on the ground's layer above it: the node goes where the main camera sees the ground
/// behind the point of the ceiling that is over "rayObject".
class SkyMove final : public engine::Component {
public:
    static constexpr float SlideMargin = 0.2f;  ///< This near to the target, the chase ends.

    HorizMoveDir currentHorizMove = HorizMoveDir::Straight;
    VerticalMoveDir currentVertical = VerticalMoveDir::Straight;
    float slideSpeed = 8;  ///< Times the remaining distance, a second.

    void Describe(engine::Fields& field) override;

    /// The local position last given to "rayObject".
    static engine::Vec3 Position();
    /// Takes a target as `GameInput` posts it.
    void SetTargetHorizontalWorldXPos(engine::Vec2 worldPosTarget);

private:
    void Created() override;
    void Frame() override;
    void Destroyed() override;

    /// Ignores any payload but a `Vec2`.
    void e_RefreshRsInput(const EventData& data);
    void e_RefreshOpSlide() {}

    void SetMovingLeft() { Steer(HorizMoveDir::MoveLeft); }
    void SetMovingRight() { Steer(HorizMoveDir::MoveRight); }
    void StopMovingLeftRight() { Steer(HorizMoveDir::Straight); }
    void SetMovingUp() { Steer(VerticalMoveDir::MoveUp); }
    void SetMovingDown() { Steer(VerticalMoveDir::MoveDown); }
    void StopMovingUpDown() { Steer(VerticalMoveDir::Straight); }
    void Steer(HorizMoveDir way);
    void Steer(VerticalMoveDir way);

    /// From "rayObject" to the target, along x and z.
    engine::Vec2 Remaining() const;
    /// Works out the velocity.
    void CalculateDestinationDistanceFactor();
    void StopOnArrival();
    void Slide();
    void SetPositionTo(engine::Vec3 position);
    void FindGround();

    engine::Ref<engine::Node> rayObject;
    engine::Vec3 movePos;  ///< The last point of the ground that was found.
    float currentTargetXPos = 2.5f;
    float currentTargetYPos = 2.5f;  ///< A local z.
};

}  // namespace game
