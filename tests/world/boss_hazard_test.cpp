#include "world/props/boss_hazard.h"

#include "support/monster_test.h"

namespace game {
namespace {

class Hazards : public MonsterTest {
protected:
    /// One whose lane runs from z 0 to -18.
    BossHazard& Lay(const char* kind, float x, int chance = 100) {
        const engine::Node& lane =
            Spawn(fmt::format("{{use: Prefabs/Hazard/{}, position: [{}, 0, 0], params: {{harm: 50, "
                              "chance: {}, to: [0, 0, -18]}}}}",
                              kind, x, chance));
        auto& hazard = *lane.GetInChildren<BossHazard>();
        Step();
        return hazard;
    }
    static void Call(const char* event) { EventManager::Instance().InvokeEvent(event); }
};

TEST_F(Hazards, EachAnswersItsOwnCallRollsToItsEndAndWaitsAgain) {
    BossHazard& log = Lay("Log", -4);
    BossHazard& stone = Lay("Stone", 4);
    EXPECT_TRUE(log.node().active());
    EXPECT_FALSE(stone.node().active());

    Call(EventNames::OnBossAngryLog);
    RunFor(1);
    EXPECT_THAT(log.node().position(), IsNear({-4, 0, -log.moveSpeed}, 0.2f));
    EXPECT_FALSE(stone.IsBorn);
    ASSERT_TRUE(RunUntil([&] { return !log.IsBorn; }, 3));
    EXPECT_FALSE(log.node().active());
    EXPECT_THAT(log.node().position(), IsNear({-4, 0, 0}));

    Call(EventNames::OnBossAngryLog);
    Call(EventNames::OnBossAngryStone);
    EXPECT_TRUE(log.IsBorn && log.node().active() && stone.IsBorn && stone.node().active());
}

TEST_F(Hazards, OneThatDeclinesACallStaysListening) {
    BossHazard& stone = Lay("Stone", 4, /*chance=*/0);
    int calls = 0;
    for (; !stone.IsBorn && calls < 2000; ++calls) Call(EventNames::OnBossAngryStone);
    EXPECT_GT(calls, 1);
    EXPECT_TRUE(stone.IsBorn) << "a chance of 0 is one in a hundred";
}

TEST_F(Hazards, RunningIntoTheHeroHurtsOnceAndShovesItBack) {
    HeroAttributes().Defense = 20;
    for (const char* kind : {"Log", "Stone"}) {
        SCOPED_TRACE(kind);
        HeroAttributes().Hp = HeroAttributes().MaxHp;
        const engine::Vec3 before = Hero().node().position();
        BossHazard& hazard = Lay(kind, 0);
        Call(EventNames::OnBossAngryLog);
        Call(EventNames::OnBossAngryStone);
        ASSERT_TRUE(RunUntil([&] { return !hazard.IsBorn; }));
        EXPECT_EQ(HeroDamage(), 30);
        EXPECT_THAT(Hero().node().position() - before, IsNear({0, 0, -0.4f}, 0.07f));
        engine::DestroyNow(hazard.node().parent());
    }
}

}  // namespace
}  // namespace game
