#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core.h"
#include "foundation/data/data_module.h"
#include "foundation/tables/rows.h"

namespace game {

class Enemy;
class ItemDataModule;
class MapData;

enum class ReboundType { Top, Down, Left, Right };

/// A wall at one edge of the play area. What it should do when stones and gold hit it is open, so
/// its contacts do nothing.
class TheWall : public engine::Component {
public:
    ReboundType mType = ReboundType::Top;

    void Describe(engine::Fields& field) override;

private:
    /// Moves a side wall just outside the play area.
    void Started() override;
};

class TheWall_left final : public TheWall {};
class TheWall_right final : public TheWall {};

/// An earlier gun that times its shots but fires nothing.
class Weapon : public engine::Component {
public:
    static constexpr float timeShootInteral = 0.07f;  ///< Seconds; the shot timer's step.
    static constexpr float timeOfInteralShoot = 1.f / 19;
    static constexpr float BulltSpeed = 19;
    static constexpr int ShootNum = 0;
    static constexpr int MaxNumSingle = 19;

    float timeShoot = 0;  ///< Seconds.
    float timePass = 0;   ///< Seconds, back to 0 at each whole one.

    static ItemDataModule& ItemData();

    virtual std::vector<Enemy*> SearchEnemyList() { return {}; }
    virtual std::vector<Enemy*> LockEnemyList() { return {}; }
    virtual void Attack(const std::vector<Enemy*>& /*enemyList*/) {}
    void ResetLeftBullet() {}
    /// A pooled bullet at `pos`, its tweens stopped.
    engine::Node* CloneBullet(engine::Vec3 pos);

private:
    void Started() override;
    void Frame() override { CheckShoot(); }
    void CheckShoot();
};

/// An earlier bullet that flies along its own up axis.
class Bullet final : public engine::Component {
public:
    static constexpr float speed = 25;  ///< Units a second.
    engine::Vec3 direction;
    float range = 30;

    void Describe(engine::Fields& field) override;

private:
    void Frame() override;
};

/// A sub-weapon that the hero holds, which rises to level 3 at most.
class SubWeaponData final {
public:
    int id = 0;
    int lev = 1;

    explicit SubWeaponData(const SubWeapon_infoData& row) : id(row.ID) {}
    void RefreshData();
};

/// Hands sub-weapons to the hero. The data manager does not register it.
class SubWeaponDataModule final : public DataModule {
public:
    std::map<int, MapData> maps;
    int curLevel = 1;

    SubWeaponDataModule();
    ~SubWeaponDataModule() override;

    void RestartGame() {}
    /// Stores each record the hero lacks, and raises the level of each that it holds.
    void GetSubWeapon(const std::vector<std::shared_ptr<SubWeaponData>>& records);
};

}  // namespace game
