#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "combat/bullets/bullet.h"
#include "combat/entity/sprite_manager.h"
#include "combat/hero/player.h"
#include "combat/hero/player_ctrl.h"
#include "combat/records/player_role_info.h"
#include "support/run_test.h"
#include "support/touch.h"

/// A run on bare ground with the camera standing still, under the shipped tables.
class ShippedArena : public RunTest {
protected:
    static constexpr engine::Vec3 kStart{0, 0, -14};

    void SetUp() override;
    virtual void WriteTables() {}
    /// Leaves this run and starts another.
    void RunAgain();

    static game::WeaponInfo& weapon() { return *Hero().RoleInfo->WeaponInfo; }
    static game::SpriteManager& roster() { return game::SpriteManager::Instance(); }
    static game::PlayerCtrl& ctrl() { return game::PlayerCtrl::Instance(); }

    /// Puts a finger down where it takes the hero to `goal`.
    void SteerTo(engine::Vec3 goal);
    /// Spawns a monster at the end of its walk-in, also out of view.
    game::BaseAbillityContainer& PlaceMonster(engine::Vec3 place, const std::string& roleId = "11");
    /// The bullets in flight, oldest pooled node first.
    static std::vector<game::BaseBullet*> Bullets();
    /// How many copies of an effect are showing.
    static int CountEffects(std::string_view name);
    /// The first copy of an effect that is showing, if any.
    static const engine::Node* FindEffect(std::string_view name);
    /// Whether a sound effect is playing.
    static bool IsSounding(std::string_view name);

private:
    void Begin();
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
