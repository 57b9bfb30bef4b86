#pragma once

#include "engine/core.h"

namespace engine {
class Animator;
}

namespace game {

/// Speaks to the animator of the hero's model, which is on the same node.
class PlayerAvatar final : public engine::Component {
public:
    static constexpr const char* STR_ANGLE0 = "angle 0";

    engine::Ref<engine::Animator> animator;

    /// The way the legs walk: 1 to 8 from straight ahead leftward, 0 to stand, -1 when dead.
    void SetAngle(int mAngle);
    /// Fires the left gun for `mDouble`, else the right, while running forward (1), left (2), back
    /// (3) or right (4). Any other direction plays nothing.
    void AttackDirection(int mDirection, bool mDouble);
    void SetDeath();
    void Idle();
    void SetState(int state);
    /// Fires each hand in turn, standing.
    void DemoPlayAttack();
    void PlayAnimatorByTarget(engine::Node* /*target*/) {}
    void Death() {}

private:
    void Created() override;

    bool demoDouble = false;
};

}  // namespace game
