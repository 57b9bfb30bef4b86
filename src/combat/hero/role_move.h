#pragma once

#include "engine/core.h"

namespace game {

class CameraFollow;

/// Walks its node toward the point of the ground under the finger, at the hero's speed, and tells
/// the hero whether the finger is down.
class RoleMove final : public engine::Component {
public:
    engine::Ref<CameraFollow> follow;
    engine::Ref<engine::Node> mark;  ///< Put on the target every frame.
    engine::Vec3 movePos;            ///< The target.

    void Describe(engine::Fields& field) override;

    void Move();
    /// How far the rig has come from its start.
    float GetFollowZ() const;

private:
    void Created() override;
    void Frame() override;
    void AimAtFinger();

    float frustumWidth = 0;  ///< Of the view, in world units.
};

}  // namespace game
