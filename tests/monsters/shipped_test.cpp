// The monsters and bosses that the game ships, against a hero who stands still.

#include <algorithm>

#include "combat/bullets/bullet.h"
#include "combat/entity/sprite_manager.h"
#include "combat/hero/player.h"
#include "combat/records/role_info.h"
#include "engine/animation/animator.h"
#include "foundation/events/event_manager.h"
#include "monsters/boss/boss_animation.h"
#include "monsters/entity/ordinary_monster.h"
#include "support/run_test.h"
#include "world/camera/camera_ctrl.h"
#include "world/flow/game_ctrl.h"
#include "world/props/boss_hazard.h"

namespace game {
namespace {

// High enough that a hit leaves the hero standing, while any loss still shows as a value below it.
constexpr int kEndlessHp = 1'000'000;

// The parameter is a theme for ShippedMonsters and a boss id for ShippedBosses. The aliases give
// two suites with separate value lists over the same fixture. The plain TEST_F at the end has no
// parameter, so it must not call GetParam.
class Shipped : public RunTest, public testing::WithParamInterface<int> {
protected:
    static void MakeHeroEndure() { HeroAttributes().MaxHp = HeroAttributes().Hp = kEndlessHp; }
    static bool AnyHazardRolls() {
        return std::ranges::any_of(engine::FindAll<BossHazard>(), &BossHazard::IsBorn);
    }
};
using ShippedMonsters = Shipped;
using ShippedBosses = Shipped;

TEST_P(ShippedMonsters, ThreatenTheHeroButNeverAtOnce) {
    StartEmptyRun();
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_START_CAMERA);
    for (int kind = 1; kind <= 10; ++kind) {
        // Theme 1 covers roles 11 to 20 and theme 5 covers 51 to 60; the tenth kind of a theme
        // therefore ends in 0 and carries the next theme's digit.
        const std::string role = std::to_string(GetParam() * 10 + kind);
        SCOPED_TRACE(role);
        MakeHeroEndure();
        const engine::Vec3 ahead = Hero().node().position() + engine::Vec3{0, 0, 16};
        const engine::Node& monster = SpawnMonster(role, ahead).node();
        // A spell of grace: from 16 units ahead, nothing may hurt the hero within the first
        // second.
        RunFor(1);
        EXPECT_EQ(HeroAttributes().Hp, kEndlessHp);
        // A zigzag or a dive may go by a hero who stands still, but only narrowly.
        EXPECT_TRUE(RunUntil(
            [&] {
                return HeroAttributes().Hp < kEndlessHp ||
                       engine::Distance(monster.position(), Hero().node().position()) < 2.5f;
            },
            5));
        // The monster and its bullets go before the next kind comes, or a late hit would count
        // against that one's first second.
        SpriteManager::Instance().RemoveAllEnemy();
        for (BaseBullet* bullet : engine::FindAll<BaseBullet>()) bullet->Dispose();
        // Nodes of these two names must not outlast the monster and its bullets.
        EXPECT_EQ(engine::FindNode("RangeCricle"), nullptr);
        EXPECT_EQ(engine::FindNode("RangeRectangle"), nullptr);
    }
}
INSTANTIATE_TEST_SUITE_P(Theme, ShippedMonsters, testing::Range(1, 6),
                         testing::PrintToStringParamName());

TEST_P(ShippedBosses, KeepAttackingInViewAndRollTheHazardsWhenCornered) {
    StartEmptyRun();
    MakeHeroEndure();
    Place("Prefabs/Hazard/Arena", {0, 0, 10});
    OrdinaryMonster& boss = SpawnMonster(std::to_string(GetParam()), {0, 0, 1});
    RoleAttributes& attributes = *boss.RoleInfo->RoleAttributes;

    for (const bool cornered : {false, true}) {
        SCOPED_TRACE(cornered ? "cornered" : "fresh");
        // The same boss fights both passes; its life is cut to a third directly, without a hit.
        if (cornered) attributes.Hp = attributes.MaxHp / 3;
        constexpr int kFrames = 30 * 60;
        int hits = 0, immuneFrames = 0;
        bool hazards = false;
        for (int frame = 0; frame < kFrames; ++frame) {
            Step();
            // Reads the hero's life and refills it in one go, so a frame with damage counts as one
            // hit however much was lost, and the hero is never worn down.
            hits += std::exchange(HeroAttributes().Hp, kEndlessHp) < kEndlessHp;
            immuneFrames += boss.IsUnattackByBullet;
            // Looks on every thirtieth frame, 60 times a pass, because each look searches the
            // whole scene. The |= keeps a roll that was seen once.
            if (frame % 30 == 0) hazards |= AnyHazardRolls();
            ASSERT_LT(std::abs(boss.node().position().x), 5.7f);
            ASSERT_NEAR(boss.node().position().z, -6, 15);
        }
        EXPECT_GE(hits, 3);
        // At most 449 of the 1800 frames may be immune, or the player would hardly get to hurt the
        // boss.
        EXPECT_LT(immuneFrames, kFrames / 4);
        // Works both ways: hazards that roll for a fresh boss fail the test just as hazards that
        // stay still for a cornered one do.
        EXPECT_EQ(hazards, cornered);
    }
}

TEST_P(ShippedBosses, ShowThemselvesAsTheirRunStartsAndMakeOff) {
    // Whole-number division takes the theme from the boss id: 503 / 100 is 5.
    StartRun(GetParam() / 100, GetParam());
    const engine::Ref<BossAnimation> outlaw = engine::FindFirst<BossAnimation>();
    const auto inView = [&] { return CameraCtrl::Instance().InCamera(outlaw->node().position()); };
    EXPECT_FALSE(inView());
    // The boss is expected in view 1.2 s into the run and out of it again 3.2 s in.
    RunFor(1.2f);
    EXPECT_TRUE(inView());
    EXPECT_EQ(outlaw->node().Get<engine::Animator>()->state(), "bossbellow");
    RunFor(2);
    EXPECT_FALSE(inView());
}
INSTANTIATE_TEST_SUITE_P(Boss, ShippedBosses,
                         testing::Values(101, 102, 103, 201, 202, 203, 301, 302, 303, 401, 402, 403,
                                         501, 502, 503),
                         testing::PrintToStringParamName());

TEST_F(Shipped, TheHazardsOfASecondFightRollToo) {
    WriteLevels({"1,0,0,0"});
    WriteSection(
        1, R"([{use: Prefabs/Map/Kit/BossSpawn, position: [0, 0, 15], params: {who: "101,1,1,0"}},
                        {use: Prefabs/Hazard/Arena, position: [0, 0, 15]}])");
    // The second pass is the point of the test: whatever the first fight left on the hazards must
    // not keep them from rolling.
    for (int fight = 0; fight < 2; ++fight) {
        StartRun(kTestTheme, kTestBoss);
        auto& roster = SpriteManager::Instance().EnemyList;
        ASSERT_TRUE(RunUntil([&] { return !roster.empty(); }));
        MakeHeroEndure();
        BaseAbillityContainer& boss = *roster.front();
        // Leaves the boss a single point of life: cornered, yet alive while the hazards are
        // awaited. The hit of 1 further down then ends the fight.
        boss.ApplyDamage(boss.RoleInfo->RoleAttributes->MaxHp - 1);
        EXPECT_TRUE(RunUntil(AnyHazardRolls)) << "fight " << fight;
        boss.ApplyDamage(1);
        ASSERT_TRUE(RunUntil([] { return GameCtrl::Instance().gState == GameState::End; }));
        RunFor(4);
        GoHome();
    }
}

}  // namespace
}  // namespace game
