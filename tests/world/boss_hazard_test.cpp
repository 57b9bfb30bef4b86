/*
 * Checks the hazards that roll down a lane when a boss event calls them, and the camera shake that
 * raises those events. Lay spawns a lane and hands back its hazard, Call raises an event, and the
 * tests then let time pass and look at position, activity and the hero's health. Handlers run
 * inside the call, so a test can read IsBorn right after it without a step.
 */
#include "world/props/boss_hazard.h"

#include "engine/graphics/camera.h"
#include "support/event_log.h"
#include "world/camera/shake_position.h"

#include "support/monster_test.h"

namespace game {
namespace {

class Hazards : public MonsterTest {
protected:
    /// One whose lane runs from z 0 to -18.
    BossHazard& Lay(const char* kind, float x, int chance = 100) {
        // The doubled braces are escapes for fmt: the text that is parsed starts with one brace
        // and ends with two, the first of which closes params.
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
    // The count includes the accepted call, so more than 1 means that at least one was declined
    // before. At one in a hundred, 2000 refusals in a row have a chance of about 2 in a billion.
    for (; !stone.IsBorn && calls < 2000; ++calls) Call(EventNames::OnBossAngryStone);
    EXPECT_GT(calls, 1);
    EXPECT_TRUE(stone.IsBorn) << "a chance of 0 is one in a hundred";
}

TEST_F(Hazards, RunningIntoTheHeroHurtsOnceAndShovesItBack) {
    struct Case {
        const char* kind;
        int defense, damage;
    };
    for (const auto& [kind, defense, damage] :
         {Case{"Log", 20, 30}, {"Stone", 20, 30}, {"Log", 60, 0}}) {
        SCOPED_TRACE(kind);
        HeroAttributes().Defense = defense;
        // Harm 50 less defence 20 costs 30. Against defence 60 the result must be 0, not -10;
        // starting 20 below the maximum leaves room for a wrong heal to show.
        const int hp = HeroAttributes().Hp = HeroAttributes().MaxHp - 20;
        const engine::Vec3 before = Hero().node().position();
        BossHazard& hazard = Lay(kind, 0);
        Call(EventNames::OnBossAngryLog);
        Call(EventNames::OnBossAngryStone);
        ASSERT_TRUE(RunUntil([&] { return !hazard.IsBorn; }));
        EXPECT_EQ(hp - HeroAttributes().Hp, damage) << "defence " << defense;
        EXPECT_THAT(Hero().node().position() - before, IsNear({0, 0, -0.4f}, 0.07f));
        // Without this the hazard would stay and answer the next case's calls too, adding its own
        // hit and shove.
        engine::DestroyNow(hazard.node().parent());
    }
}

TEST_F(Hazards, AHeroAtTheBottomOfTheViewIsNotShovedOffIt) {
    const engine::Vec3 low{0, 0, -18.6f};
    Hero().node().parent()->Move(low - Hero().node().position());
    const engine::Node& lane = Spawn(
        "{use: Prefabs/Hazard/Log, position: [0, 0, -12], params: {harm: 50, to: [0, 0, -30]}}");
    ASSERT_TRUE(lane.GetInChildren<BossHazard>());
    Step();
    Call(EventNames::OnBossAngryLog);
    ASSERT_TRUE(RunUntil([&] { return HeroDamage() > 0; }, 3));
    RunFor(0.3f);
    // The usual shove of 0.4 would exceed the tolerance of 0.05, so this shows that the hero took
    // damage but was held in place.
    EXPECT_THAT(Hero().node().position(), IsNear(low, 0.05f));
}

TEST_F(Hazards, EachShakeCallsItsOwnHazardsAndPutsTheCameraBack) {
    engine::Node& camera = engine::Camera::Main()->node();
    auto& shake = *camera.Get<ShakePosition>();
    struct Case {
        int type;
        std::vector<std::string> calls;
    };
    for (const auto& [type, calls] : std::vector<Case>{
             {1, {EventNames::OnBossAngryStone}}, {2, {EventNames::OnBossAngryLog}}, {3, {}}}) {
        SCOPED_TRACE(type);
        EventLog log{EventNames::OnBossAngryLog, EventNames::OnBossAngryStone};
        shake.SetEnabled(true);
        shake.m_time = 0.1f;  // Two jolts, which leave the camera aside.
        shake.duration = 0.5f;
        shake.beatGameObjectType = type;
        shake.Play();
        // At 0.2 s the jolts are over and the camera is back, but the event waits for the duration
        // of 0.5 s; by 0.7 s types 1 and 2 have raised theirs exactly once.
        RunFor(0.2f);
        EXPECT_THAT(camera.localPosition(), IsNear({}));
        EXPECT_THAT(log.Take(), testing::IsEmpty());
        RunFor(0.5f);
        EXPECT_EQ(log.Take(), calls);
        shake.SetEnabled(false);
    }
}

}  // namespace
}  // namespace game
