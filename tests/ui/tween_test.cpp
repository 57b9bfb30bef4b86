/*
 * Tests the tweens: how an eased factor is computed, what happens at the end of a run, what starts
 * a run and which property each variant drives. Most tests slide x from 0 to 1, so a node's
 * position shows the factor directly. They either call Sample, which applies one moment at once,
 * or let the world run and look at the result. Triggers, loop groups and TweenElement are tested
 * as ways of starting such tweens without calling Play on them.
 */
#include "engine/graphics/light.h"
#include "engine/graphics/renderer.h"
#include "engine/widgets/controls.h"
#include "support/game_test.h"
#include "support/touch.h"
#include "ui/tweens/tween_element.h"
#include "ui/tweens/tween_triggers.h"
#include "ui/tweens/tween_variants.h"

namespace game {
namespace {

using engine::Color;
using engine::Node;
using engine::Vec3;

class Tweens : public GameTest {
protected:
    // Doubled braces are fmt's escape for one brace, so "Image: {}" becomes "components: {Image:
    // {}}".
    Node& With(std::string_view components) {
        return Spawn(fmt::format("components: {{{}}}", components));
    }
    /// A tween of x from 0 to 1, which has taken no step yet.
    TweenPosition& Slide(std::string_view fields = {}) {
        // The extra fields come last. With none the mapping ends in a comma, which YAML allows in
        // braces.
        const auto yaml =
            fmt::format("TweenPosition: {{to: [1, 0, 0], enabled: false, {}}}", fields);
        return *With(yaml).Get<TweenPosition>();
    }
    static float X(const UITweener& tween) { return tween.node().localPosition().x; }
};

TEST_F(Tweens, EasesShapeTheFactor) {
    struct Case {
        const char* fields;
        float at, expected;
    };
    // Linear stops at 1 when sampled past its end. EaseIn at 0.5 is 1 - cos(45 degrees) = 0.29289,
    // and the steeper form squares that to 0.08579. BounceOut mirrors BounceIn, so its value at
    // 0.2 is 1 minus BounceIn's at 0.8. A custom curve isn't limited to 1.
    for (const auto& [fields, at, expected] : {
             Case{"method: Linear", 1.5f, 1},
             {"method: EaseIn", 0.5f, 0.29289f},
             {"method: EaseIn, steeperCurves: true", 0.5f, 0.08579f},
             {"method: EaseOut", 0.5f, 0.70711f},
             {"method: EaseOut, steeperCurves: true", 0.5f, 0.91421f},
             {"method: EaseInOut", 0.25f, 0.09085f},
             {"method: EaseInOut, steeperCurves: true", 0.25f, 0.01651f},
             {"method: BounceIn", 0.2f, 0.30274f},
             {"method: BounceIn", 0.6f, 0.7725f},
             {"method: BounceOut", 0.2f, 0.06f},
             {"animationCurve: [[0, 0], [0.5, 2], [1, 1]]", 0.5f, 2},
         }) {
        TweenPosition& tween = Slide(fields);
        tween.Sample(at, false);
        EXPECT_NEAR(X(tween), expected, 1e-4) << fields;
    }
}

TEST_F(Tweens, StylesDecideWhatFollowsTheEnd) {
    struct Case {
        const char* fields;
        float expected;
        bool running;
    };
    // After 1.25 seconds of a one-second tween, Loop is 0.25 into its second run and PingPong 0.25
    // on its way back, at 0.75. A delay of 1 leaves 0.25 of the first run. The tolerance of 0.04
    // covers a few frames.
    for (const auto& [fields, expected, running] : {Case{"style: Once", 1, false},
                                                    {"style: Loop", 0.25f, true},
                                                    {"style: PingPong", 0.75f, true},
                                                    {"delay: 1", 0.25f, true},
                                                    {"duration: 0", 1, false}}) {
        TweenPosition& tween = Slide(fields);
        tween.SetEnabled(true);
        RunFor(1.25f);
        EXPECT_NEAR(X(tween), expected, 0.04) << fields;
        EXPECT_EQ(tween.enabled(), running) << fields;
    }
}

// Tweens ignore the time scale unless told otherwise, so the first one finishes in the pause and
// the second stays at 0. Toggle at the end runs the tween back to its start, after which it
// disables itself.
TEST_F(Tweens, OnlyGameTimeTweensHaltInAPause) {
    TweenPosition& real = Slide();
    TweenPosition& scaled = Slide("ignoreTimeScale: false");
    engine::Time().scale = 0;
    Step();
    real.Play();
    scaled.Play();
    RunFor(1.1f);
    EXPECT_EQ(X(real), 1);
    EXPECT_EQ(X(scaled), 0);

    real.Toggle();
    RunFor(1.1f);
    EXPECT_EQ(X(real), 0);
    EXPECT_FALSE(real.enabled());
}

TEST_F(Tweens, FinishCallbacksStayButANestedFinishIsSilent) {
    // With a duration of 0 a tween finishes inside Play, so the callbacks run without a step of
    // the world.
    TweenPosition& outer = Slide("duration: 0");
    TweenPosition& inner = Slide("duration: 0");
    std::string calls;
    const engine::Action dropped = [&] { calls += "dropped "; };
    const engine::Action first = [&] {
        calls += UITweener::current() == &outer ? "outer " : "? ";
        // Removes a callback while the finish is being reported; it must not run even in that same
        // round.
        outer.RemoveOnFinished(dropped);
        // This finish is nested in the outer one, so inner's callback stays silent. The last
        // inner.Play below shows that it is still registered.
        inner.Play();
    };
    inner.AddOnFinished([&] { calls += "inner "; });
    // The same callback is added twice but counts once: the expected text has one "outer" for each
    // of the two plays.
    for (const auto& callback : {first, first, dropped}) outer.AddOnFinished(callback);

    outer.Play();
    outer.Play();
    inner.Play();
    EXPECT_EQ(calls, "outer outer inner ");
}

TEST_F(Tweens, OpenTweensReplayAtEachActivationDelayAndAll) {
    TweenPosition& tween = Slide("triggerType: _onOpen, delay: 0.5, duration: 0.1");
    // The delay of 0.5 has not passed at 0.4 seconds, and at 0.7 the tween is done. In the second
    // showing x must be 0 again, so reactivation resets the value as well as the delay.
    for (int showing = 0; showing < 2; ++showing) {
        RunFor(0.4f);
        EXPECT_EQ(X(tween), 0);
        RunFor(0.3f);
        EXPECT_EQ(X(tween), 1);
        tween.node().SetActive(false);
        tween.node().SetActive(true);
    }
}

TEST_F(Tweens, AClickPlaysTheTweenOfItsButton) {
    // The button sits on a canvas so that it can be tapped. It keeps its scale of 1 for 0.2
    // seconds first, to show that a click tween doesn't start by itself.
    Node& button = Spawn(R"(
components:
  Button: {size: 100}
  TweenScale: {triggerType: _onClick, enabled: false, to: 2, duration: 0.1})",
                         &With("Canvas: {}"));
    RunFor(0.2f);
    EXPECT_EQ(button.localScale(), Vec3(1));
    Tap(*world, button);
    RunFor(0.2f);
    EXPECT_EQ(button.localScale(), Vec3(2));
}

TEST_F(Tweens, ALoopGroupReplaysAfterTheSumOfItsDelays) {
    Node& node = With(R"(TweenPosition: {isNewLoop: true, delay: 0.2, duration: 0.1},
        TweenScale: {isNewLoop: true, delay: 0.8})");
    int finished = 0;
    node.Get<TweenPosition>()->AddOnFinished([&] { ++finished; });
    RunFor(2.8f);
    // The delays add up to a period of 0.2 + 0.8 = 1 second. The position tween ends at about 0.3,
    // 1.3 and 2.3 seconds, so three times in 2.8.
    EXPECT_EQ(finished, 3);
    // Both tweens share one TweenLoop; a second one would replay the group twice.
    EXPECT_EQ(node.GetAll<TweenLoop>().size(), 1u);
}

TEST_F(Tweens, AnElementDrivesTheActiveTweensOfItsTypeAndGroup) {
    Node& root = Spawn(R"(
children:
  - {name: a, components: {TweenScale: {enabled: false, triggerType: _selected, triggerGroup: 1}}}
  - {name: b, components: {TweenScale: {enabled: false, triggerType: _selected, triggerGroup: 2}}}
  - {name: c, components: {TweenScale: {enabled: false, triggerType: _unSelect, triggerGroup: 2}}}
  - {name: d, active: false, components: {TweenScale: {enabled: false, triggerType: _selected}}})");
    const auto running = [&] {
        std::string names;
        for (const auto* tween : root.GetAllInChildren<UITweener>()) {
            if (tween->enabled()) names += tween->node().name;
        }
        return names;
    };
    // Constructing the element already plays type _selected in group 2, which is b. Tweens are
    // gathered at this point, so d, activated only afterwards, never joins.
    TweenElement element(root, TweentriggerType::_selected, 2);
    root.Find("d")->SetActive(true);
    EXPECT_EQ(running(), "b");
    // Group 0 stands for all groups, so a starts as well; c has another type and stays still.
    element.PlayAsType(TweentriggerType::_selected, 0);
    EXPECT_EQ(running(), "ab");

    // The element still holds the destroyed tween of b, and stopping has to pass over it. DoClear
    // then empties the element, so the last PlayAsType starts nothing.
    engine::DestroyNow(root.Find("b"));
    element.StopTween(TweentriggerType::_selected, 0);
    element.DoClear();
    element.PlayAsType(TweentriggerType::_selected, 0);
    EXPECT_EQ(running(), "");
}

TEST_F(Tweens, EachVariantFindsItsTarget) {
    const auto halfway = [&](std::string_view components) -> Node& {
        Node& node = With(components);
        // No frame runs between this and the checks, so the values read are those of Sample.
        node.Get<UITweener>()->Sample(0.5f, false);
        return node;
    };
    const Color gray{0.5f, 0.5f, 0.5f, 1};
    // Halfway to 5 is 2.5, but on a node with a Widget the position is rounded to whole units,
    // here 3.
    EXPECT_EQ(halfway("Widget: {}, TweenPosition: {to: [5, 0, 0]}").localPosition(), Vec3(3, 0, 0));
    EXPECT_EQ(halfway("TweenScale: {to: 3, scaleType: _aloneY}").localScale(), Vec3(1, 2, 1));
    EXPECT_THAT(halfway("TweenRotation: {to: [0, 300, 0]}").localEuler(),
                IsNear({0, 150, 0}, 0.01f));
    // Euler angles are blended as numbers, giving 150. A quaternion takes the shorter way: 300 is
    // the same as -60, and half of that is -30, or 330.
    EXPECT_THAT(halfway("TweenRotation: {to: [0, 300, 0], quaternionLerp: true}").localEuler(),
                IsNear({0, 330, 0}, 0.01f));

    EXPECT_EQ(halfway("Image: {}, TweenAlpha: {to: 0}").Get<engine::Image>()->alpha, 0.5f);
    EXPECT_EQ(halfway("SpriteRenderer: {}, TweenAlpha: {to: 0}").Get<engine::Renderer>()->color.a,
              0.5f);
    EXPECT_EQ(halfway("MeshRenderer: {}, TweenAlpha: {to: 0}")
                  .Get<engine::Renderer>()
                  ->material.color()
                  .a,
              0.5f);

    EXPECT_EQ(halfway("Image: {}, TweenColor: {to: black}").Get<engine::Image>()->color, gray);
    // A light whose colour reaches black is switched off, not just darkened.
    EXPECT_FALSE(
        halfway("Light: {}, TweenColor: {from: black, to: black}").Get<engine::Light>()->enabled());
    // A named field is tinted on its own, so the material's main colour stays white. Without a
    // name, GetFieldColor gives the clear colour.
    Node& flashing = halfway("MeshRenderer: {}, TweenColor: {to: black, ColorField: _FlashColor}");
    EXPECT_EQ(flashing.Get<TweenColor>()->GetFieldColor(), gray);
    EXPECT_EQ(flashing.Get<engine::Renderer>()->material.color(), engine::kWhite);
    EXPECT_EQ(halfway("MeshRenderer: {}, TweenColor: {}").Get<TweenColor>()->GetFieldColor(),
              engine::kClear);
}

}  // namespace
}  // namespace game
