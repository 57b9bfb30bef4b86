#pragma once

#include "engine/behavior/task.h"
#include "engine/core.h"
#include "monsters/entity/monster_animation.h"

namespace engine {
class CharacterController;
}

namespace game {

class BaseAbillityContainer;
class OrdinaryMonster;
class RoleAttributes;
class RoleInfo;

/// The hero's node. Throws when there is no hero, which ends the tick with a logged error.
engine::Node& Hero();
/// In all three dimensions.
float DistanceToHero(const engine::Node& node);

/// The answer of a task that works, or waits, until something holds.
inline engine::Status DoneIf(bool done) {
    return done ? engine::Status::Success : engine::Status::Running;
}

/// A task that knows the entity whose tree it is in.
class EntityTask : public engine::Task {
public:
    engine::Ref<BaseAbillityContainer> Abillity;  ///< The one on the tree's node unless preset.

    /// An override lists its own fields first, so that a tree can give the first one alone.
    void Describe(engine::Fields& field) override;

protected:
    void Activated() override;

    RoleInfo& Role() const;
    RoleAttributes& Attributes() const;
    bool IsOwnerDead() const;
};

/// The base of the questions that trees ask about their monster.
class ConditionalBase : public EntityTask {};

/// The base of all that a monster does.
class ActionBase : public EntityTask {
public:
    engine::Ref<engine::CharacterController> controller;  ///< The node's own unless preset.

    void Describe(engine::Fields& field) override;

    void AnimationAim() const { Animation().Pose(MonsterAnimation::Direction::Aim); }
    void AnimationBattleIdle() const { Animation().Pose(MonsterAnimation::Direction::Idle); }
    void AnimationBornMove() const { Animation().Pose(MonsterAnimation::Direction::Forward); }

protected:
    enum class Gravity { Off, On };

    void Activated() override;

    MonsterAnimation Animation() const;
    engine::Vec3 GroundPoint() const;
    /// How far the monster's own speed carries it in this frame.
    float StepLength() const;
    /// Moves through the controller, by the horizontal part of `offset`.
    void MoveBody(engine::Vec3 offset, Gravity gravity) const;
    /// Faces along a unit vector and takes this frame's step that way.
    void StepAlong(engine::Vec3 direction, Gravity gravity) const;
    /// Applies the role's skill at `index`; false when it has none there.
    bool UseSkill(int index) const;

    engine::Ref<OrdinaryMonster> _ordinary;
};

}  // namespace game
