/*
 * Runs a boss's skills as behaviour tasks written in text and checks what they do to the world:
 * position, animator state, auras, dust, warning line, camera offset and damage to the hero. A
 * test places a boss, hands it a task through Begin or Perform, and reads the outcome and the
 * scene. Begin leaves the stepping to the test, through Step, RunFor or RunUntil, so the middle of
 * a task can be looked at; Perform suits tasks whose end result is what matters. The last test
 * plays a scripted entrance instead, driven by two game events.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/renderer.h"
#include "monsters/boss/assault_warning.h"
#include "support/event_log.h"
#include "support/monster_test.h"

namespace game {
namespace {

using engine::Vec3;
using testing::ElementsAre;

class BossTasks : public MonsterTest {
protected:
    /// Runs `root` to its end, and gives the animator's states on the way.
    std::vector<std::string> StatesDuring(OrdinaryMonster& boss, std::string_view root) {
        // Neighbouring frames with the same state are stored once, so the frames a, a, b, a give
        // a, b, a.
        std::vector<std::string> states;
        Begin(boss, root);
        // One step goes by before the first look, so that the state from before the task is not
        // taken for one of its own.
        Step();
        // The state is recorded before the outcome is asked, so the final frame counts too. EXPECT
        // is used because a fatal ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(RunUntil([&] {
            const std::string_view state = boss.animator->state();
            if (states.empty() || states.back() != state) states.emplace_back(state);
            return Outcome(boss) != "running";
        }));
        return states;
    }
    static Vec3 CameraOffset() { return engine::Camera::Main()->node().localPosition(); }
};

// The path is 14 units long and the skid takes the last 4. At speed 10 the run covers z = 0 to -10
// in a second, then the skid needs another. The look about 2.2 seconds in finds the boss halfway
// through the skid, at -12; 0.6 seconds later it has stopped.
TEST_F(BossTasks, AChargeWarnsThenRunsAtWhereTheHeroStoodAndSkids) {
    OrdinaryMonster& boss = Boss({});
    Begin(boss,
          "{BossAIAssaultSkill: {isFowardToPlayer: true, assaultIndex: 1, moveSpeed: 10, "
          "showWarnTime: 0.2, shacheDistance: 4, shacheTime: 1}}");
    RunFor(0.15f);
    EXPECT_EQ(engine::FindFirst<BossAssaultWarning>(), nullptr);
    EXPECT_EQ(boss.animator->GetInteger("state"), 10);
    RunFor(0.5f);
    // The Ref turns false once the warning is gone, which is what the check after the charge
    // relies on.
    const engine::Ref<BossAssaultWarning> warning = engine::FindFirst<BossAssaultWarning>();
    EXPECT_THAT(warning->node().Get<engine::LineRenderer>()->points,
                ElementsAre(IsNear({0, 1, 0}), IsNear({0, 1, -14}, 0.05f)));
    EXPECT_TRUE(boss.IsUnattackByBullet);

    // The hero steps aside while the line is up. The target was fixed before that, so the boss
    // still ends at kHeroPlace and hurts nobody.
    Hero().node().Move({4, 0, 0});
    RunFor(1.55f);
    EXPECT_EQ(boss.animator->state(), "shache");
    EXPECT_TRUE(boss.node().Find("Boss_shache")->active());
    EXPECT_THAT(boss.node().position(), IsNear({0, 0, -12}, 0.3f));

    RunFor(0.6f);
    EXPECT_EQ(Outcome(boss), "success");
    EXPECT_THAT(boss.node().position(), IsNear(kHeroPlace, 0.05f));
    EXPECT_FALSE(warning || boss.IsUnattackByBullet || boss.node().Find("Boss_shache")->active());
    EXPECT_EQ(HeroDamage(), 0);
}

TEST_F(BossTasks, AChargeVisitsItsPointsInTurnAndOnlyASpinTurnsBullets) {
    struct Case {
        int assaultIndex;
        std::vector<std::string> states;
        bool rebounds;
    };
    // One boss serves both cases. The case that expects no rebound comes first, on a boss that has
    // not spun yet, because a spin leaves the flag up after its charge.
    OrdinaryMonster& boss = Boss({});
    for (const auto& [assaultIndex, states, rebounds] :
         {Case{1, {"xl-ready", "charge1-3"}, false},
          {2, {"xl-ready2", "charge2-3", "charge2-4"}, true}}) {
        boss.node().SetPosition({});
        EXPECT_THAT(StatesDuring(boss, fmt::format("{{BossAIAssaultSkill: {{pointIds: '1,2', "
                                                   "assaultIndex: {}, isReboundBullet: true, "
                                                   "moveSpeed: 8}}}}",
                                                   assaultIndex)),
                    testing::ElementsAreArray(states));
        // The second point is near (3, 0, -4), and half a unit is the margin within which a charge
        // counts as arrived.
        EXPECT_THAT(boss.node().position(), IsNear({3, 0, -4}, 0.5f));
        EXPECT_EQ(boss.isReboundBullet, rebounds) << assaultIndex;
    }
}

TEST_F(BossTasks, TheWarningGoesAsTheBossReachesItsEnd) {
    OrdinaryMonster& boss = Boss({});
    Begin(boss, "{BossAIAssaultSkill: {pointIds: '1,2', moveSpeed: 8, showWarnTime: 0.1}}");
    RunFor(0.3f);
    const engine::Ref<BossAssaultWarning> warning = engine::FindFirst<BossAssaultWarning>();
    ASSERT_TRUE(warning);
    // Point 1 lies at (-3, 0, 0); the line is drawn one unit above the ground.
    EXPECT_THAT(warning->node().Get<engine::LineRenderer>()->points.back(), IsNear({-3, 1, 0}));
    ASSERT_TRUE(RunUntil([&] {
        return engine::Distance(boss.node().position(), {-3, 0, 0}) < 0.5f;
    }));
    // The warning gets one more frame to go after the boss has come within the margin.
    Step();
    EXPECT_FALSE(warning);
    // The charge still has its second point to reach, so the line ends with its own stretch and
    // not with the task.
    EXPECT_EQ(Outcome(boss), "running");
}

TEST_F(BossTasks, AnInterruptedChargeLeavesNoLineAndNoSkid) {
    OrdinaryMonster& boss = Boss({});
    Begin(boss,
          "{BossAIAssaultSkill: {isFowardToPlayer: true, shacheDistance: 20, shacheTime: 2}}");
    RunFor(0.8f);
    ASSERT_TRUE(boss.node().Find("Boss_shache")->active());
    boss.ApplyDamage(100);
    const Vec3 fell = boss.node().position();
    RunFor(0.5f);
    EXPECT_THAT(boss.node().position(), IsNear(fell));
    EXPECT_EQ(engine::FindFirst<BossAssaultWarning>(), nullptr);
    EXPECT_FALSE(boss.node().Find("Boss_shache")->active());
}

TEST_F(BossTasks, AChargeIsOverWithinHalfAUnitOfItsLastPoint) {
    // This is 0.4 short of point 1 at x = -3, inside the margin of 0.5. The boss therefore neither
    // moves nor starts its skid, though the skid distance of 1 would cover the gap.
    const Vec3 place{-2.6f, 0, 0};
    OrdinaryMonster& boss = Boss(place);
    Perform(boss, "{BossAIAssaultSkill: {pointIds: '1', moveSpeed: 8, shacheDistance: 1}}");
    EXPECT_THAT(boss.node().position(), IsNear(place));
    EXPECT_FALSE(boss.node().Find("Boss_shache")->active());
}

TEST_F(BossTasks, EachRushTramplesOnceAndOpensWithItsSkill) {
    // The boss passes the hero 1.9 units to the side: near enough to trample, yet without the
    // extra cost of running into him, so the damage is exactly kAttack. Eight units at speed 8
    // take the one second expected.
    OrdinaryMonster& boss = Boss({1.9f, 0, -10});
    RoleAttributes& attributes = AttributesOf(boss);
    attributes.LifeCount = 0;
    attributes.MoveSpeed = 8;
    EXPECT_NEAR(Perform(boss, "{BossAIAssault: {movePoint: [0, 0, -8], isReboundBullet: true}}"), 1,
                0.05f);
    EXPECT_THAT(boss.node().position(), IsNear({1.9f, 0, -18}, 0.1f));
    EXPECT_EQ(HeroDamage(), kAttack);
    EXPECT_EQ(attributes.LifeCount, 1);
    EXPECT_FALSE(boss.IsUnattackByBullet);

    attributes.MoveSpeed = 35;  // Steps that are longer than the margin of arrival.
    Perform(boss, "{BossAIAssault: [0, 0, 8]}");
    // The damage adds up over both rushes, so a second kAttack shows that the way back may trample
    // again. LifeCount likewise goes from 1 to 11.
    EXPECT_EQ(HeroDamage(), 2 * kAttack);
    EXPECT_EQ(attributes.LifeCount, 11);
}

TEST_F(BossTasks, RunningIntoTheHeroCostsExtraOnlyInARush) {
    OrdinaryMonster& boss = Boss({0, 0, -11});
    // With no attack the trampling costs nothing, and what remains is the extra 2 for each of the
    // two rushes across the hero, from z = -11 to -17 and back.
    AttributesOf(boss).Attack = 0;
    Perform(boss, "{BossAIAssault: [0, 0, -6]}, {BossAIAssault: [0, 0, 6]}");
    EXPECT_EQ(HeroDamage(), 2 * 2);
    Perform(boss, "{AIMoveAngle: {angle: 180, durTime: 1.5}}");
    // Proves that the plain walk really crossed the hero; otherwise the unchanged damage would
    // mean nothing.
    ASSERT_LT(boss.node().position().z, kHeroPlace.z);
    EXPECT_EQ(HeroDamage(), 2 * 2);
}

TEST_F(BossTasks, ASleepWorksOnce) {
    // Three rounds take one second in all, not three: the second and third sleeps are over at
    // once.
    EXPECT_NEAR(Perform(Boss({}), "{Repeat: {count: 3, do: {BossAISleep: 1}}}"), 1, 0.08f);
}

TEST_F(BossTasks, ASleepOrAMoodOfNoTimeIsOverAtOnce) {
    OrdinaryMonster& boss = Boss({});
    for (const char* task : {"{BossAISleep: 0}", "{BossAIAnim: {animIndex: 1, animTime: 0}}"}) {
        Begin(boss, task);
        Step();
        EXPECT_EQ(Outcome(boss), "success") << task;
    }
}

// Of the effect numbers 2, 7 and 5, the first and last name the two auras counted here and 7 names
// none. Take hands over what was logged since the previous Take, so each check sees just its own
// stretch of time.
TEST_F(BossTasks, ARageShowsItsAurasAndCallsTheHazardsEveryCycle) {
    OrdinaryMonster& boss = Boss({});
    EventLog calls{EventNames::OnBossAngryLog, EventNames::OnBossAngryStone};
    Begin(boss,
          "{BossAIAnim: {animIndex: 2, animTime: 3, effectIndex: '2,7,5', shakeTime: 0.5, "
          "duation: 1, shakeRange: 0.2, beatGameObjectType: 2}}");
    Step(4);
    EXPECT_EQ(boss.animator->state(), "anger");
    EXPECT_EQ(CountNodes("Boss_shengqi") + CountNodes("Effect_duojiao_qilang"), 2);
    EXPECT_THAT(CameraOffset(), IsNear({-0.2f, 0, 0}));
    RunFor(1.3f);
    EXPECT_THAT(calls.Take(), ElementsAre(EventNames::OnBossAngryLog));
    // The shake lasts 0.5 seconds, so by now the camera must be back at its place.
    EXPECT_THAT(CameraOffset(), IsNear({}));
    RunFor(0.3f);
    EXPECT_THAT(calls.Take(), ElementsAre(EventNames::OnBossAngryLog));

    RunFor(1.4f);
    EXPECT_EQ(CountNodes("Boss_shengqi") + CountNodes("Effect_duojiao_qilang"), 0);
    RunFor(6);
    EXPECT_THAT(calls.Take(), testing::SizeIs(1)) << "only the cycle that was waiting";
}

TEST_F(BossTasks, AMoodShowsTheAurasNumberedOneToSixAndNoOthers) {
    // In the order of their numbers; the boiler blows off steam with the sixth.
    const std::vector<std::string> auras = {
        "Boss_xuruo",         "Boss_shengqi",          "Boss_nuhou_kuosan",
        "Boss_nuhou_zhaohuo", "Effect_duojiao_qilang", "Effect_Boss_ReQi"};
    // An aura shows when its node is active and its particles play. The result follows the order
    // of the list, not of the task's text, so '0,6,1,7' gives the first aura before the sixth.
    const auto showing = [&](const OrdinaryMonster& boss) {
        std::vector<std::string> shown;
        for (const std::string& aura : auras) {
            const engine::Node& node = *boss.node().Find(aura);
            if (node.active() && node.Get<engine::Particles>()->playing()) shown.push_back(aura);
        }
        return shown;
    };
    OrdinaryMonster& boss = Boss({});
    Begin(boss, "{BossAIAnim: {animIndex: 3, animTime: 0.5, effectIndex: '0,6,1,7'}}");
    Step(2);
    EXPECT_THAT(showing(boss), ElementsAre("Boss_xuruo", "Effect_Boss_ReQi"));
    ASSERT_TRUE(RunUntil([&] { return Outcome(boss) != "running"; }));
    EXPECT_THAT(showing(boss), testing::IsEmpty());
}

TEST_F(BossTasks, EachMoodPlaysItsAnimationAndARageWithoutAurasShakesOn) {
    OrdinaryMonster& boss = Boss({});
    // The rage comes last, because the shake looked for after the loop is the one it leaves
    // behind.
    for (auto [index, state] : {std::pair{1, "rest"}, {3, "bossbellow"}, {2, "anger"}}) {
        Perform(boss, fmt::format("{{BossAIAnim: {{animIndex: {}, animTime: 0.2, shakeTime: 9, "
                                  "shakeRange: 1}}}}",
                                  index));
        EXPECT_EQ(boss.animator->state(), state);
    }
    bool shaken = false;
    // Six frames are sampled and joined, as a shaking camera may pass through its resting place in
    // a single frame.
    for (int frame = 0; frame < 6; ++frame, Step()) shaken |= CameraOffset() != Vec3{};
    EXPECT_TRUE(shaken);
}

TEST_F(BossTasks, TheShakeEndsWithTheBossAndLeavesTheCameraInPlace) {
    OrdinaryMonster& boss = Boss(
        {},
        "{BossAIAnim: {animIndex: 2, animTime: 9, effectIndex: '2', shakeTime: 9, shakeRange: 1}}");
    Step(4);
    // Without a shake under way, the zero offset at the end would prove nothing.
    ASSERT_NE(CameraOffset(), Vec3{});
    boss.ApplyDamage(100);
    Step(4);
    EXPECT_EQ(CameraOffset(), Vec3{});
}

TEST_F(BossTasks, AScriptedEntranceGoesThroughItsSteps) {
    const engine::Node& stage = Spawn(R"(
children:
  - name: Figure
    components:
      TweenPosition: {enabled: false, ignoreTimeScale: false}
      TweenRotation: {enabled: false, ignoreTimeScale: false}
      Animator: {controller: {clips: {strut: {loop: true}, bow: {loop: true}}}}
      BossAnimation:
        bossBehavior:
          - {duration: 2, animName: strut, translateDelay: 0.5, effectDealy: 1}
          - {duration: 1, animName: bow, translateDuration: 0.5, rotateDelay: 0.3, rotateDuration: 0.5}
  - {name: Point 0, position: [4, 0, 0]}
  - {name: Effect 0, active: false}
  - {name: Point 1, position: [4, 0, 2], rotation: [0, 90, 0]}
)");
    const engine::Node& figure = *stage.Find("Figure");
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_GAME_INIT);
    EXPECT_FALSE(figure.active());
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_GAME_START);
    RunFor(0.45f);
    EXPECT_THAT(figure.position(), IsNear({}));
    EXPECT_FALSE(stage.Find("Effect 0")->active());
    RunFor(1.3f);
    EXPECT_THAT(figure.position(), IsNear({4, 0, 0}));
    EXPECT_TRUE(stage.Find("Effect 0")->active());
    RunFor(0.45f);
    EXPECT_THAT(figure.forward(), IsNear(engine::kForward)) << "the turn waits";
    RunFor(1.05f);
    EXPECT_THAT(figure.position(), IsNear({4, 0, 2}));
    EXPECT_THAT(figure.forward(), IsNear(engine::kRight));
    EXPECT_EQ(figure.Get<engine::Animator>()->state(), "bow");
}

}  // namespace
}  // namespace game
