#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "combat/bullets/bullet.h"
#include "combat/hero/player.h"
#include "combat/records/role_info.h"
#include "monsters/entity/ordinary_monster.h"
#include "support/run_test.h"

/// A run on bare ground under a still camera, with a monster and a boss of the test's own. Both
/// have 100 health, attack 30, attack distance 10, speed 4, a fire delay of 0.5 s, and no tree.
class MonsterTest : public RunTest {
protected:
    static constexpr char kMonster[] = "90";
    static constexpr char kShyMonster[] = "91";  ///< Immune while it walks in.
    static constexpr char kBoss[] = "101";
    static constexpr int kAttack = 30;
    static constexpr engine::Vec3 kHeroPlace{0, 0, -14};

    void SetUp() override;
    /// For further tables, which must be written before the run starts.
    virtual void WriteTables() {}

    /// A monster that stands exactly there, and has just been given a tree with this root.
    game::OrdinaryMonster& Monster(engine::Vec3 position, std::string_view root = "",
                                   const char* role = kMonster);
    game::OrdinaryMonster& Boss(engine::Vec3 position, std::string_view root = "") {
        return Monster(position, root, kBoss);
    }
    /// Runs `root` once, and steps until it is over. Gives the seconds that took.
    float Perform(game::OrdinaryMonster& monster, std::string_view root);
    /// The same without stepping; `Outcome` tells how it went.
    void Begin(game::OrdinaryMonster& monster, std::string_view root);
    /// "success" or "failure"; "running" before that.
    static std::string Outcome(game::OrdinaryMonster& monster);

    /// Puts one of the hero's bullets on a monster, flying along +z, and steps for the contact.
    game::BaseBullet& Shoot(game::OrdinaryMonster& monster, int harm, bool pierces = false,
                            bool crits = false);
    /// The same from a point on the ground, at the height of the muzzles, without stepping.
    game::BaseBullet& Launch(engine::Vec3 from, int harm, bool pierces = false, bool crits = false);
    static std::vector<game::BaseBullet*> EnemyBullets();
    /// Their headings, 0..359, in the order of the scene.
    static std::vector<int> EnemyBulletYaws();

    static game::RoleAttributes& AttributesOf(game::OrdinaryMonster& monster) {
        return *monster.RoleInfo->RoleAttributes;
    }
    static int HeroDamage();
    static int CountNodes(std::string_view name, engine::Among among = engine::Among::Active);

private:
    void Give(game::OrdinaryMonster& monster, std::string_view file);

    int trees = 0;
};
