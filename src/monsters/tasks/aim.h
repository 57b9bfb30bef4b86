#pragma once

#include <memory>
#include <string>

#include "combat/abilities/enemy_abillities.h"
#include "monsters/tasks/task_base.h"

namespace game {

class BaseSkill;
class WeaponLine;

/// The base of the tasks that point a gun.
class GunTask : public ActionBase {
public:
    float freeRotationSpeed = 10;  ///< The share of the remaining turn that is made in a second.
    /// For the tasks that need one. Unless the tree gives it, the task makes its own, which ends
    /// with the task.
    engine::Ref<engine::Node> aimPoint;

    void Describe(engine::Fields& field) override;

protected:
    void Activated() override;
    void Discarded() override;
    /// Eases the monster round until its fire point looks at the hero.
    void TurnToHero() const;
    /// Gives the task an aim point of its own, under `parent`, unless the tree gave one. True when
    /// it did.
    bool MakeAimPoint(engine::Node* parent);

    engine::Ref<engine::Node> point_Fire;  ///< The monster itself where it has no such child.

private:
    engine::Ref<engine::Node> ownAimPoint;
};

/// Tracks the hero for a time, with a line to whatever the shot would hit.
class AIAim final : public GunTask {
public:
    engine::Shared<float> aimTime;
    engine::Shared<std::string> effectName;  ///< Trees may give it; the line is always the same.
    float aimDistance = 10;                  ///< Replaced at each start by the attack distance.

    void Describe(engine::Fields& field) override;
    /// Gives the line back, if it holds one.
    void OnDispose();

private:
    void Activated() override;
    void Began() override;
    engine::Status Tick() override;
    void Ended() override { DesEffect(); }
    void Discarded() override;
    void DesEffect();

    engine::Ref<WeaponLine> lineEffect;
    float mTime = 0;  ///< Seconds left.
};

/// One volley of the role's weapon, after the role's fire delay. It flies toward where the target
/// was when that wait began.
class ShotTask : public GunTask {
public:
    // Trees may give these, but they change nothing.
    float attackInterval = 3;
    float playAttackTime = 0.7f;
    engine::Shared<int> BulletType;

    void Describe(engine::Fields& field) override;
    static int GetSkillId();
    static SkillData GetSkill();

protected:
    engine::Status Tick() override;

private:
    enum class Phase { Ready, WindUp, Fired };

    virtual engine::Node* Target() const = 0;
    virtual void AnimateWindUp() const {}
    virtual void AnimateShot() const = 0;

    void Began() override { state = Phase::Ready; }
    engine::Routine Shoot(std::shared_ptr<BaseSkill> skill);

    Phase state = Phase::Ready;
};

/// Fires straight ahead, or at the tree's aim point.
class AIAttackFoward final : public ShotTask {
public:
    void Describe(engine::Fields& field) override;

private:
    void Activated() override;
    engine::Node* Target() const override { return aimPoint; }
    void AnimateShot() const override;
};

/// Turns to the hero and fires at it.
class Attack final : public ShotTask {
    engine::Status Tick() override;
    engine::Node* Target() const override { return &Hero(); }
    void AnimateWindUp() const override;
    void AnimateShot() const override;
};

}  // namespace game
