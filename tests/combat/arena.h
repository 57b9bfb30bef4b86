#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "combat/bullets/bullet.h"
#include "combat/entity/sprite_manager.h"
#include "combat/hero/player.h"
#include "combat/hero/player_ctrl.h"
#include "combat/records/player_role_info.h"
#include "support/game_test.h"
#include "support/touch.h"

/// The scene "Game" with bare ground for a level, a rig that stands still, and a hero who has just
/// started a run. The shipped tables apply.
class ShippedArena : public GameTest {
protected:
    static constexpr engine::Vec3 kStart{0, 0, -14};

    void SetUp() override;
    virtual void WriteTables() {}
    /// What the game controller does for the hero when a run starts.
    void StartRun();

    static game::Player& hero() { return *game::Player::Instance(); }
    static game::RoleAttributes& attributes() { return *hero().RoleInfo->RoleAttributes; }
    static game::WeaponInfo& weapon() { return *hero().RoleInfo->WeaponInfo; }
    static game::SpriteManager& roster() { return game::SpriteManager::Instance(); }
    static game::PlayerCtrl& ctrl() { return game::PlayerCtrl::Instance(); }

    /// Puts a finger down where it takes the hero to `goal`.
    void SteerTo(engine::Vec3 goal);
    /// A monster that has finished walking in, if `place` is in view.
    game::BaseAbillityContainer& SpawnMonster(engine::Vec3 place, const std::string& roleId = "11");
    /// The bullets in flight, oldest pooled node first.
    static std::vector<game::BaseBullet*> Bullets();
    /// How many copies of an effect are showing.
    static int CountEffects(std::string_view name);
};

/// The same over small tables of round numbers, which tuning the game does not touch.
class Arena : public ShippedArena {
protected:
    void WriteTables() override;

    /// Starts a bullet of a weapon by hand, at the height of the muzzles.
    game::BaseBullet& Launch(const char* tag, engine::Vec3 from, engine::Vec3 direction,
                             int harm = 10, const std::string& weaponId = "1");
    /// Lets a monster's bullet hit the hero.
    void ShootHero(int harm);
};
