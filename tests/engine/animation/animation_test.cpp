/*
 * Checks curves on their own, then animators that pose a small figure of an arm and a leg, each
 * with a child called tip. Figure writes a controller as YAML and spawns the nodes that use it;
 * tests then set integers or ask for states, step frames and read back positions or the state's
 * name. Frames last a sixtieth of a second, so the expected values follow from frame counts and
 * clip lengths.
 */
#include "engine/animation/animator.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Curve ReadCurve(const char* yaml) { return Read<Curve>(Data::Parse(yaml, "curve")); }

TEST(Curves, PassThroughTheirKeysAndAreLevelBeyondThem) {
    struct Case {
        const char* curve;
        float time, value;
    };
    // Times beyond the keys give the nearest key's value, and no keys give 0. In four-number keys
    // the last two are the slopes in and out: 4 and -4 over a span of 2 lift the middle to 2,
    // though both ends are 0. The plateau at 1.3 must not overshoot.
    for (const auto& [curve, time, value] : {
             Case{"linear", 0.3f, 0.3f},
             Case{"easeIn", 0.5f, 0.25f},
             Case{"easeOut", 0.5f, 0.75f},
             Case{"easeInOut", 7, 1},
             Case{"[[1, 5], [3, 9]]", 0, 5},
             Case{"[[1, 5], [3, 9]]", 2, 7},
             Case{"[[0, 0], [1, 1], [2, 1], [3, 0]]", 1.3f, 1},
             Case{"[[0, 0, 0, 4], [2, 0, -4, 0]]", 1, 2},
             Case{"[]", 1, 0},
         }) {
        EXPECT_NEAR(ReadCurve(curve).Evaluate(time), value, 1e-5f) << curve << " at " << time;
    }
}

TEST(Curves, AMovedKeyFindsItsPlace) {
    Curve curve = ReadCurve("[[0, 1], [1, 2]]");
    // The moved key passes the other one, so the keys must be put in order again: time 0 now lies
    // before the key at 1 and gives its value, 2.
    curve.MoveKey(0, {.time = 2, .value = 5});
    EXPECT_EQ(curve.Evaluate(0), 2);
    EXPECT_EQ(curve.Evaluate(2), 5);
}

class Animation : public EngineTest {
protected:
    Animator& Figure(std::string_view controller) {
        WriteYaml("Controller/Test", controller);
        figure = &Spawn(R"(
components: {Animator: {controller: Controller/Test}}
children:
  - {name: arm, position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: [{name: tip}]}
  - {name: leg, children: [{name: tip}]})");
        return *figure->Get<Animator>();
    }
    Vec3 At(std::string_view path) const { return figure->Find(path)->localPosition(); }

    Ref<Node> figure;
};

TEST_F(Animation, KeysAreOffsetsFromTheRestPoseOfEveryMatchingNode) {
    // After 30 frames the clip is at 0.5: arm.y adds 2, and the turn adds 90 degrees to the rest
    // pose's 90. Scale multiplies instead, 2 * 3 = 6. A bare name such as tip matches at any
    // depth, and the missing tail is no error.
    Animator& animator = Figure(R"(
start: pose
clips:
  pose: {arm.y: [0, 4], arm.ry: {spin: 180}, arm.s: 3, tip.x: 1, leg/tip.z: 2, tail.x: 1,
         leg.active: {0: 1, 0.4: 0}})");
    Step(20);
    EXPECT_TRUE(figure->Find("leg")->activeSelf());
    Step(10);
    Node& arm = *figure->Find("arm");
    EXPECT_THAT(At("arm"), IsNear({1, 2, 0}));
    EXPECT_THAT(arm.forward(), IsNear(-kForward));
    EXPECT_THAT(arm.localScale(), IsNear(Vec3(6)));
    EXPECT_THAT(At("arm/tip"), IsNear({1, 0, 0}));
    EXPECT_EQ(At("leg/tip").z, 2);
    EXPECT_FALSE(figure->Find("leg")->activeSelf());

    // Without a controller the nodes go back to their rest pose, including whether they are
    // active.
    animator.SetController(nullptr);
    EXPECT_THAT(At("arm"), IsNear({1, 0, 0}));
    EXPECT_TRUE(figure->Find("leg")->activeSelf());
}

// The first rule that matches wins, so the last one, without conditions, is the fallback.
constexpr const char* kMonster = R"(
start: idle
clips:
  idle: {loop: true}
  walk: {loop: true, length: 2, leg.x: {spin: 2}}
  rest: {loop: true}
  attack: {length: 0.5, under: walk, arm.y: 10}
  death: {length: 0.5}
rules:
  - {play: death, when: {state: 3}, urgent: true}
  - {play: walk, when: {state: 1, direction: [0, 1]}, fade: 0}
  - {play: idle})";

TEST_F(Animation, RulesWaitForWhatCodeAskedForUnlessTheyAreUrgent) {
    Animator& animator = Figure(kMonster);
    const auto after = [&](int frames) { return Step(frames), animator.state(); };
    animator.SetInteger("state", 1);
    EXPECT_EQ(after(1), "walk");

    animator.Play("attack");
    // The attack lasts 0.5 s, or 30 frames, and holds off the walk rule until it is over.
    EXPECT_EQ(after(29), "attack");
    EXPECT_EQ(after(3), "walk");

    // A looping state never ends, so it holds until a different rule matches. Direction 1 still
    // matches the walk rule and changes nothing; 5 falls through to idle.
    animator.CrossFade("rest", 0.1f);
    animator.SetInteger("direction", 1);
    EXPECT_EQ(after(200), "rest");
    animator.SetInteger("direction", 5);
    EXPECT_EQ(after(1), "idle");

    animator.Play("attack");
    animator.SetInteger("state", 3);
    EXPECT_EQ(after(60), "death");
    // Time runs on past the end of a clip that does not loop: 60 frames are 1 s, twice the length
    // of 0.5.
    EXPECT_NEAR(animator.normalizedTime(), 2, 1e-3f);

    figure->SetActive(false);
    animator.SetInteger("state", 0);
    figure->SetActive(true);
    EXPECT_EQ(after(1), "idle");
}

TEST_F(Animation, ACrossFadeLastsAFractionOfTheOldStateAndTheClipUnderKeepsItsStride) {
    Animator& animator = Figure(kMonster);
    animator.Play("walk");
    Step(30);
    // The fade takes 0.1 of walk's 2 s, which is 12 frames, so after 6 the arm is halfway to 10.
    // Walk goes on beneath: its leg moves 2 in 2 s, hence 0.8 after 48 frames.
    animator.CrossFade("attack", 0.1f);
    Step(6);
    EXPECT_NEAR(At("arm").y, 5, 1e-3f);
    Step(12);
    EXPECT_NEAR(At("arm").y, 10, 1e-3f);
    EXPECT_NEAR(At("leg").x, 0.8f, 1e-3f);

    // Play leaves a state that is already playing alone; Replay starts it over.
    animator.Play("attack");
    EXPECT_GT(animator.normalizedTime(), 0.5f);
    animator.Replay("attack");
    EXPECT_EQ(animator.normalizedTime(), 0);
}

TEST_F(Animation, ANegativeSpeedPlaysFromTheEndAndAPauseHoldsIt) {
    Animator& animator = Figure("clips: {door: {leg.x: {spin: 1}}}");
    // Played backwards, the clip starts at 1 and is at 0.75 after 15 frames. The paused frames
    // change nothing until realTime ignores the time scale, and then it stops at 0.
    animator.speed = -1;
    animator.CrossFade("door", 0);
    Step(15);
    Time().scale = 0;
    Step(15);
    EXPECT_NEAR(At("leg").x, 0.75f, 1e-3f);
    animator.realTime = true;
    Step(100);
    EXPECT_EQ(At("leg").x, 0);
}

TEST_F(Animation, AReplacedClipReachesTheInheritedRulesAndClips) {
    WriteYaml("Controller/Base", kMonster);
    Animator& animator = Figure(R"(
use: Controller/Base
clips: {walk: {use: idle, leg.y: 7}}
rules: [{play: attack, when: {direction: 1}, fade: 0}])");
    EXPECT_EQ(animator.controller()->name(), "Test");
    animator.SetInteger("state", 1);
    Step();
    EXPECT_THAT(At("leg"), IsNear({0, 7, 0}));
    // The inherited walk rule matches as well, so attack shows that a controller's own rules come
    // first. The leg stays at 7 because attack's clip beneath is the replaced walk.
    animator.SetInteger("direction", 1);
    Step();
    EXPECT_EQ(animator.state(), "attack");
    EXPECT_THAT(At("leg"), IsNear({0, 7, 0}));
}

TEST_F(Animation, AFaultyControllerIsReportedWithItsLine) {
    for (const char* fault :
         {"use: Bad", "start: missing", "clips: {a: {use: a}}", "clips: {a: {leg.w: 1}}",
          "clips: {a: {lenght: 1}}", "clips: {a: {length: 0}}", "clips: {a: {leg.x: {2: 1}}}",
          "clips: {a: {under: a}}", "rules: [{play: missing}]"}) {
        Restart();
        WriteYaml("Bad", std::string("\n") + fault);
        EXPECT_FALSE(Load<AnimatorController>("Bad")) << fault;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Bad.yaml:2"))) << fault;
    }
}

TEST_F(Animation, AClipPlayerPlaysItsOwnClipsByName) {
    Node& node = Spawn("components: {ClipPlayer: {clips: {clips: {a: {.x: [0, 1]}, b: {.y: 2}}}}}");
    ClipPlayer& player = *node.Get<ClipPlayer>();
    player.Play();
    ASSERT_TRUE(RunUntil([&] { return !player.playing(); }));
    EXPECT_THAT(node.position(), IsNear({1, 0, 0}));
    EXPECT_FALSE(player.Play("c"));
    EXPECT_TRUE(player.Play("b"));
    Step();
    // Clip b does not move x, so x returns to rest instead of keeping the 1 that clip a left.
    EXPECT_THAT(node.position(), IsNear({0, 2, 0}));
}

}  // namespace
}  // namespace engine
