/*
 * Drives presses, drags and taps through the world and checks which widget receives them and what
 * its handlers hear. A touch goes to the frontmost widget that accepts the point, then up the tree
 * to a node that handles presses. The tests observe this through a string of callback names, a
 * click counter, or the resulting scroll position. Widgets sit around (500, 500), the centre of
 * the screen, unless moved by `at`.
 */
#include "engine/input/input.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/scroll_view.h"
#include "widget_test.h"

namespace engine {
namespace {

/// Writes down the touches that it gets.
class Spy final : public Component, public PressHandler, public DragHandler {
public:
    // Each callback appends its word and a space, so one string comparison checks both the set of
    // calls and their order.
    std::string heard;

    void Describe(Fields& field) override {
        // Makes the method known by name, which is how `call: Ring` in content can reach it.
        field.Method("Ring", [this] { heard += "ring "; });
    }
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
    void OnDrag(const PointerEvent& event) override { heard += fmt::format("{} ", event.delta.x); }
    void OnEndDrag(const PointerEvent&) override { heard += "end "; }
};

// Refuses points from x = 500 on, so that touches there pass to whatever lies behind it.
class LeftHalfOnly final : public Widget {
    bool AcceptsTouch(Vec2 point) const override { return point.x < 500; }
};

class Touching : public WidgetTest {
protected:
    void CountClicks(std::string_view name) {
        Named<Button>(name).onClick.Add([this] { ++clicks; });
    }

    /// A view of 400 by 400 over a list of 1000, with a button at its top.
    ScrollView& ShowList() {
        // The view covers 300 to 700 on both axes and the list starts at its top edge, so the
        // button covers x 400 to 600 and y 500 to 700. Of the list's 1000, 600 lie outside the
        // view; that is the scroll range.
        Show(R"(
  - name: view
    components: {ScrollView: {size: 400, content: list}}
    children:
      - name: list
        components: {Widget: {anchor: topRow, pivot: [0.5, 1], size: [0, 1000]}}
        children: [{name: button, components: {Button: {anchor: top, pivot: [0.5, 1], size: 200}}}])");
        CountClicks("button");
        return Named<ScrollView>("view");
    }

    int clicks = 0;
};

TEST_F(Touching, HandlersHearAGestureInOrder) {
    Register<Spy>();
    Show("  - {name: pad, components: {Widget: {size: 100}, Spy: {}}}");
    std::string& heard = Named<Spy>("pad").heard;

    Drag(*world, {500, 500}, {505, 500}, 1);
    // A move of 5 is too short to begin a drag, so the press still ends in a click.
    EXPECT_EQ(std::exchange(heard, {}), "down up click ");
    Drag(*world, {500, 500}, {580, 500}, 2);
    // The pad ends at x = 550. The first move of 40 stays inside it and the second leaves it at
    // 580, so the exit follows the second delta. A press that became a drag gives no click.
    EXPECT_EQ(std::exchange(heard, {}), "down begin 40 40 exit up end ");

    Press(*world, {500, 500});
    Local<Input>().CancelAll();
    Step();
    // A cancelled press is let go with an up, but never counts as a click.
    EXPECT_EQ(heard, "down up ");
}

TEST_F(Touching, AClickNeedsBothEndsOnAnInteractableButton) {
    Show("  - {name: button, components: {Button: {size: 100}}}");
    CountClicks("button");
    // The button covers 450 to 550, so this gesture ends outside it and the next one starts
    // outside it.
    Drag(*world, {500, 500}, {700, 500});
    Drag(*world, {700, 500}, {500, 500});
    Named<Button>("button").interactable = false;
    Tap(*world, Vec2(500));
    EXPECT_EQ(clicks, 0);

    Named<Button>("button").interactable = true;
    // Nothing here handles drags, so a move of 80 within the button still clicks.
    Drag(*world, {460, 500}, {540, 500});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Touching, TheFrontmostSolidWidgetTakesThePress) {
    Register<LeftHalfOnly>();
    Show(R"(
  - name: button
    components: {Button: {size: 400}}
    children: [{name: icon, components: {Widget: {size: 50, at: [100, 100], solid: true}}}]
  - {name: picture, components: {Image: {sprite: plain, anchor: fill}}}
  - {name: cover, components: {LeftHalfOnly: {anchor: fill, solid: true}}}
  - {name: flat, scale: 0, components: {Widget: {anchor: fill, solid: true}}})");
    Node& button = Named("button").node();
    // Later siblings lie in front. At x = 400 the cover takes the touch, and since neither it nor
    // its parents handle presses, the button behind it gets nothing.
    EXPECT_EQ(WidgetAt({400, 500}), &Named("cover"));
    EXPECT_EQ(PressReceiverAt({400, 500}), nullptr);
    // At x = 600 the cover declines, the picture is not solid and the flat widget has no area. The
    // icon, centred on (600, 600), is hit and its press climbs to the button.
    EXPECT_EQ(WidgetAt({600, 600}), &Named("icon"));
    EXPECT_EQ(PressReceiverAt({600, 600}), &button);

    button.SetLocalPosition({-150, 0, 0});
    // The button now covers x 150 to 550, of which only the part from 500 on is free of the cover.
    // Moved to -250 it ends at 450 and has no free point left.
    EXPECT_GE(TouchablePoint(button).value().x, 500);
    button.SetLocalPosition({-250, 0, 0});
    EXPECT_FALSE(TouchablePoint(button));
}

TEST_F(Touching, AHandlerMayDestroyItsOwnButtonOrThrow) {
    Show("  - {name: button, components: {Button: {size: 100}}}");
    const Ref<Node> button = &Named("button").node();
    button->Get<Button>()->onClick.Add([&] {
        // Destroys the button while its own `onClick` is still running, so the caller must not
        // touch it afterwards.
        DestroyNow(button);
        throw std::runtime_error("spent");
    });
    // Press 1 is still held when the tap destroys the button, so its release finds the button gone
    // and must not add a second error.
    Press(*world, Vec2(500), 1);
    Tap(*world, Vec2(500));
    Release(*world, 1);
    EXPECT_FALSE(button);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("spent")));
}

TEST_F(Touching, AHandlerMayHideItsOwnButton) {
    Show("  - {name: button, components: {Button: {size: 100}}}");
    Node& button = Named("button").node();
    int clicks = 0;
    button.Get<Button>()->onClick.Add([&] {
        ++clicks;
        button.SetActive(false);
    });
    Tap(*world, Vec2(500));
    // The button is hidden by now, so this tap finds nothing and the count stays at 1.
    Tap(*world, Vec2(500));
    EXPECT_EQ(clicks, 1);
    button.SetActive(true);
    Tap(*world, Vec2(500));
    EXPECT_EQ(clicks, 2);
}

TEST_F(Touching, ContentBindsAButtonToAMethodAboveIt) {
    Register<Spy>();
    Show(R"(
  - name: owner
    components: {Spy: {}}
    children:
      - {name: sound, components: {Button: {size: 100, call: Ring}}}
      - {name: misspelt, components: {Button: {size: 100, at: [200, 0], call: Rign}}})");
    Tap(*world, Named("sound").node());
    Tap(*world, Named("misspelt").node());
    EXPECT_EQ(Named<Spy>("owner").heard, "ring ");
    // The name is looked up on the nodes above the button; one that is not found there gives an
    // error that quotes it.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Rign")));
}

TEST_F(Touching, AToggleFlipsItsMarkAndTellsOfEachChange) {
    Show(
        "  - {name: toggle, components: {Toggle: {size: 100, isOn: true, mark: m}}, children: "
        "[{name: m}]}");
    auto& toggle = Named<Toggle>("toggle");
    std::vector<bool> told;
    toggle.onValueChanged.Add([&](bool on) { told.push_back(on); });
    Tap(*world, toggle.node());
    EXPECT_FALSE(toggle.mark->active());
    // The toggle is already off, so this reports nothing and `told` holds just the two taps.
    toggle.SetOn(false);
    Tap(*world, toggle.node());
    EXPECT_EQ(told, (std::vector{false, true}));
}

TEST_F(Touching, ADragOverAButtonScrollsItsListInsteadOfClicking) {
    ScrollView& view = ShowList();
    Tap(*world, Vec2(500, 600));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(view.normalizedPosition().y, 1);

    // Without this the list would coast on after the release and miss the exact 150 below.
    view.inertia = false;
    Drag(*world, {500, 520}, {560, 670}, 5);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Named("list").anchoredPosition(), Vec2(0, 150));
    // 150 of the scroll range of 600 is used up, and 1 is the top: 1 - 150 / 600 = 0.75. The
    // sideways 60 is ignored.
    EXPECT_FLOAT_EQ(view.normalizedPosition().y, 0.75f);
    // The button moved up to y 650 to 850, but the view ends at 700.
    EXPECT_EQ(WidgetAt({500, 750}), nullptr) << "the part that left the view is cut off";
}

TEST_F(Touching, AFlickCoastsEvenInAPauseAndComesToRestAtTheEnd) {
    ScrollView& view = ShowList();
    Vec2 reported;
    view.onValueChanged.Add([&](Vec2 position) { reported = position; });
    // Stops game time, so the coasting has to run on unscaled time.
    Time().scale = 0;
    Drag(*world, {500, 350}, {500, 650}, 5);
    EXPECT_LT(Named("list").anchoredPosition().y, 400);
    RunFor(2);
    // The far end of the scroll range: 1000 of list less 400 of view.
    EXPECT_NEAR(Named("list").anchoredPosition().y, 600, 0.01);
    EXPECT_EQ(view.velocity, Vec2());
    EXPECT_NEAR(reported.y, 0, 1e-4);
}

TEST_F(Touching, ContentPulledPastItsEndResistsAndSpringsBack) {
    ScrollView& view = ShowList();
    // Content taller than the view and content shorter than it must both spring back to the top.
    for (float height : {1000.f, 100.f}) {
        Named("list").SetHeight(height);
        Press(*world, {350, 650});
        MoveTo(*world, {350, 450});
        // The finger pulls 200 down from the top end, and the list follows only part of the way.
        EXPECT_THAT(Named("list").anchoredPosition().y,
                    testing::AllOf(testing::Lt(-50), testing::Gt(-150)));
        Release(*world);
        RunFor(1.5f);
        EXPECT_NEAR(Named("list").anchoredPosition().y, 0, 0.01) << height;
    }
    Named("list").SetHeight(1000);
    view.SetVerticalPosition(0.5f);
    EXPECT_NEAR(Named("list").anchoredPosition().y, 300, 0.01);
}

}  // namespace
}  // namespace engine
