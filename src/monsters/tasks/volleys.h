#pragma once

#include "monsters/tasks/task_base.h"

namespace game {

class BaseBullet;
class WeaponInfo;

/// The base of the attacks that lay out their own columns of bullets. These start at the monster's
/// feet, so their templates carry the shot above their origin.
class ColumnAttack : public ActionBase {
public:
    void ApplyBullet(const WeaponInfo& weaponInfo, engine::Vec3 origin, engine::Vec3 direction);

protected:
    /// Fires the first bullet now. The others follow from the same place, even after a death.
    void FireColumn(engine::Vec3 direction);

private:
    /// The last word on a bullet before it flies.
    virtual void Dress(BaseBullet& bullet) const = 0;
};

/// A ring of shots that gains a column every `InteralTime` seconds, clockwise from world +z, and is
/// fired at the weapon's rate. It ends when it has come full circle, and works once per spawn.
class AIAttackBullet final : public ColumnAttack {
public:
    engine::Shared<float> RotationAngle;  ///< Degrees between columns.
    engine::Shared<float> InteralTime;

    void Describe(engine::Fields& field) override;

private:
    void Activated() override;
    engine::Status Tick() override;
    void Dress(BaseBullet& bullet) const override;

    int launchNum = 0;  ///< The columns that fit into a circle.
    float launchTime = 0;
    int index = -1;               ///< The columns of the next volley.
    float bulletInteralTime = 0;  ///< Seconds since the last volley.
};

/// A boss's fan of columns between two angles, measured from the direction to the hero.
class AIBossAttackBulletSector final : public ColumnAttack {
public:
    engine::Shared<int> column;
    engine::Shared<float> leftAngle;
    engine::Shared<float> rightAngle;     ///< If it equals `leftAngle`, that is the step as well.
    engine::Shared<int> attackAnimIndex;  ///< 1 and 3 throw the right knife, 2 the left.
    engine::Shared<int> assaultIndex;     ///< The bullets' look: 1 plain, 2 knives.
    engine::Shared<float> speedUp{1.5f};  ///< How much faster knives fly.
    engine::Shared<float> knifeDisappearTime{0.2f};  ///< Seconds of real time.

    void Describe(engine::Fields& field) override;
    /// Faces the hero.
    void BossForward() const;
    /// Fires the fan.
    void test();
    void CreateBullet(int /*columnIndex*/) {}

private:
    engine::Status Tick() override;
    void Dress(BaseBullet& bullet) const override;
    float ColumnRotationAngle() const;
    void HideThrownKnife() const;
};

}  // namespace game
