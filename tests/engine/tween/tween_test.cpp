/*
 * Tests tweens, sequences and delayed calls by stepping the world and checking values on the way
 * and at the end. Sixty steps make one second, so 30 steps bring a one-second tween to its middle.
 * The tests also cover time scale, pausing and killing by target, and callbacks that destroy or
 * deactivate what is being moved.
 */
#include "engine/tween/tween.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using Tweens = EngineTest;

TEST_F(Tweens, EachKindIsHalfwayAtHalfTimeAndEndsExactly) {
    struct Case {
        // A plain function pointer, so the lambdas can't capture. They can use `kGoal` because it
        // is static.
        Tween (*start)(Node&);
        Vec3 halfway;
    };
    static constexpr Vec3 kGoal{8, 0, 0};
    for (const auto& [start, halfway] : {
             // The default ease has covered three quarters of the way at half time, 6 of 8, where
             // the linear ones are at 4.
             Case{[](Node& n) { return MoveTo(n, kGoal, 1); }, {6, 0, 0}},
             Case{[](Node& n) { return MoveLocalTo(n, kGoal, 1).SetEase(Ease::Linear); },
                  {4, 0, 0}},
             Case{[](Node& n) { return MoveLocalXTo(n, 8, 1).SetEase(Curve::Linear()); },
                  {4, 0, 0}},
             Case{[](Node& n) { return JumpTo(n, kGoal, 2.5f, 1); }, {4, 2.5f, 0}},
         }) {
        Node& node = NewNode("mover");
        int completed = 0;
        start(node).OnComplete([&] { ++completed; });
        Step(30);
        EXPECT_THAT(node.position(), IsNear(halfway));
        Step(30);
        // Compared exactly, because a tween must land on its goal without a rounding error.
        EXPECT_EQ(node.position(), kGoal);
        // Running on for another half second shows that completion is not reported again.
        Step(30);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(Tweens, ASequenceStartsEachStepFromTheLastAndCarriesTimeOver) {
    Node& node = NewNode("mover");
    bool called = false;
    Sequence()
        .Append(ScaleTo(node, Vec3(3), 1))
        .Wait(1)
        .Append(ScaleTo(node, Vec3(5), 1).SetEase(Ease::Linear))
        .Call([&] { called = true; });
    // One long frame of 0.25 seconds, and 2.25 more, reach 2.5 seconds. That is halfway through
    // the last scaling, which runs from 3 to 5, so the scale is 4. Had that step started from the
    // scale at building time, 1, it would be 3.
    world->Step(0.25f);
    RunFor(2.25f);
    EXPECT_THAT(node.localScale(), IsNear(Vec3(4)));
    EXPECT_FALSE(called);
    Step(30);
    EXPECT_TRUE(called);
}

TEST_F(Tweens, OnlyRealTimeGoesOnInAPause) {
    int game = 0, real = 0;
    Time().scale = 0;
    DelayedCall(0, [&] { ++game; });
    // Three calls in all, half a second apart: two in the first 60 steps, and the third and last
    // in the next 200.
    DelayedCall(
        0.5f, [&] { ++real; }, 3)
        .InRealTime();
    Step(60);
    EXPECT_EQ(real, 2);
    Step(200);
    EXPECT_EQ(real, 3);
    EXPECT_EQ(game, 0);
}

TEST_F(Tweens, ATargetsTweensAndSequencesPauseAndDieTogether) {
    Node& node = NewNode("mover");
    Node& other = NewNode("other");
    MoveTo(other, kUp, 1);
    MoveTo(node, kUp, 1).SetEase(Ease::Linear).OnComplete([] { FAIL(); });
    // Its scaling has not begun when the kill comes, yet the sequence dies because one of its
    // steps targets the node.
    Sequence().Wait(1).Append(ScaleTo(node, Vec3(2), 1));
    PauseTweens(node);
    Step(30);
    PlayTweens(node);
    // The 30 paused steps don't count, so 15 steps are a quarter of the move and y ends at 0.25.
    Step(15);
    KillTweens(node);
    Step(200);
    EXPECT_THAT(node.position(), IsNear({0, 0.25f, 0}));
    EXPECT_EQ(node.localScale(), Vec3(1));
    EXPECT_EQ(other.position(), kUp);
}

TEST_F(Tweens, ACallbackMayDestroyTheNodeOrStartMoreTweens) {
    Node& node = NewNode("mover");
    Node& heir = NewNode("heir");
    const Tween sequence = Sequence().Append(MoveTo(node, kUp, 1).OnUpdate([&] {
        DestroyNow(&node);
        // Starts many tweens while the running ones are being updated, so the update must cope
        // with its list growing underneath it.
        for (int i = 0; i < 100; ++i) MoveTo(heir, kUp, 0);
    }));
    // Added through the handle after the sequence was built. The node's destruction must end the
    // sequence before this call is reached.
    sequence.Append(MoveTo(node, kRight, 0)).Call([] { FAIL(); });
    Step(100);
    EXPECT_EQ(heir.position(), kUp);
}

TEST_F(Tweens, OneWhoseCallbackDeactivatesItsNodeStillArrives) {
    Node& node = NewNode("mover");
    MoveTo(node, kUp, 1).OnUpdate([&] { node.SetActive(false); });
    Step(61);
    EXPECT_EQ(node.position(), kUp);
}

TEST_F(Tweens, AFadeEndsWithItsComponent) {
    struct Tinted final : Component {
        Color color;
    };
    Tinted& tinted = NewNode("lamp").Add<Tinted>();
    // Alpha goes from 1 to 0, and with the default ease three quarters are gone at half time,
    // leaving 0.25.
    FadeTo(tinted, 0, 1);
    Step(30);
    EXPECT_NEAR(tinted.color.a, 0.25f, 1e-4f);
    Destroy(&tinted);
    // The tween would have half a second left; these steps run on after its component is gone.
    Step(5);
}

}  // namespace
}  // namespace engine
