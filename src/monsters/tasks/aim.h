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

    void Describe(engine::Fields& field) override;

protected:
    void Activated() override;
    void Discarded() override;
    /// Eases the monster round until its fire point looks at the hero.
    void TurnToHero() const;

    engine::Ref<engine::Node> point_Fire;  ///< The monster itself where it has no such child.
    engine::Ref<engine::Node> aimPoint;    ///< Made by the tasks that need one; it ends with them.
};

/// Tracks the hero for a time, with a line to whatever the shot would hit.
class AIAim final : public GunTask {
public:
    engine::Shared<float> aimTime;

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
    float aimDistance = 0;
};

/// One volley of the role's weapon, after the role's fire delay. It flies toward where the target
/// was when that wait began.
class ShotTask : public GunTask {
public:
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

/// Fires straight ahead.
class AIAttackFoward final : public ShotTask {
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
