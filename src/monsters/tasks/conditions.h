#pragma once

#include "monsters/tasks/task_base.h"

namespace engine {
class Animator;
}

namespace game {

/// What `AI` and `AIOut` share: a reach of their own, whatever the role says.
class RangeCondition : public engine::Task {
public:
    float attackRange = 7;
    float attackInterval = 3;  ///< Trees may give it, but nothing that these tasks do reads it.

    void Describe(engine::Fields& field) override {
        field("attackRange", attackRange);
        field("attackInterval", attackInterval);
    }
    /// Looks up the figure's animator.
    virtual void FindSprite();

protected:
    engine::Ref<engine::Animator> _animator;
};

/// Succeeds when the monster is in view with the hero within `attackRange`.
class AI final : public RangeCondition {
public:
    float angle = 0;
    float speed = 2;
    float radius = 6;

    void Describe(engine::Fields& field) override;
    /// One step toward the point at `angle` on a circle of `radius` around the hero.
    void ToFindPlayer();
    void WalkFront() const;

private:
    engine::Status Tick() override;
};

/// Waits until the monster is in view with the hero beyond `attackRange`. It never fails.
class AIOut final : public RangeCondition {
    engine::Status Tick() override;
};

/// Succeeds when the monster is in view with the hero within the role's attack distance.
class WithinDistance final : public ConditionalBase {
public:
    engine::Shared<float> magnitude{5};  ///< Trees may give it; the role's distance decides.

    void Describe(engine::Fields& field) override;

private:
    engine::Status Tick() override;
};

/// Always succeeds.
class AIAttack final : public ConditionalBase {
public:
    float playAttackTime = 0.7f;  ///< Trees may give it, but nothing reads it.

    void Describe(engine::Fields& field) override;
};

/// Waits until the hero is within a distance.
class DistanceRoleJudge final : public ActionBase {
public:
    engine::Shared<float> DistanceFromPlayer;

    void Describe(engine::Fields& field) override;

private:
    engine::Status Tick() override;
};

/// Succeeds once a cooldown has run out. The cooldown runs only while this task is asked, and is
/// started by writing the tree's variable.
class IsInAttackShootCD : public ConditionalBase {
public:
    static constexpr char SHAREDNAME_CD_ATTACK[] = "SHAREDNAME_ATTACK";

    engine::Shared<float> AttackCoolingTime;  ///< Seconds left.

    void Describe(engine::Fields& field) override;

private:
    void Activated() override;
    engine::Status Tick() override;
    /// Makes `AttackCoolingTime` the tree's variable of this cooldown's name.
    virtual void SetCDVaribale();
};

/// The same for the cooldown that `ApplyMonsterSkill` starts.
class IsInSkillCD final : public IsInAttackShootCD {
public:
    static constexpr char SHAREDNAME_CD_SKILL[] = "SHAREDNAME_SKILL";

private:
    void SetCDVaribale() override;
};

/// Succeeds below 40 percent of the owner's health.
class IsBossHp40 final : public ConditionalBase {
    engine::Status Tick() override;
};

}  // namespace game
