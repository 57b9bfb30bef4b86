/*
 * Tests a paged scroll view by dragging a simulated finger across it and reading where it comes to
 * rest. Pages builds the view from YAML and tells it how many pages it has; DragBy then moves the
 * finger at a chosen speed and waits for the glide to finish. With five pages, page p rests at a
 * normalized position of p / 4, which several checks rely on. Other tests cover glides started
 * from code, hiding the view in mid-drag and a view nested in another.
 */
#include "engine/widgets/grid.h"
#include "foundation/events/event_manager.h"
#include "support/game_test.h"
#include "support/touch.h"
#include "ui/scroll/scroll_rect_base.h"

namespace game {
namespace {

class PagedScroll : public GameTest {
protected:
    /// A view across the screen, with pages 500 wide. `cells` is a YAML list.
    ScrollRectBase& Pages(int count, std::string_view cells = "[]") {
        // The text goes through fmt, so doubled braces become single ones and the lone pair at the
        // end takes `cells`. A block passed there must be indented deeper than the `children` key.
        engine::Node& canvas = Spawn(fmt::format(R"(
components: {{Canvas: {{}}}}
children:
  - name: View
    components:
      ScrollRectBase: {{anchor: fill, content: Row, horizontal: true, vertical: false}}
    children:
      - name: Row
        components: {{Grid: {{anchor: fill, pivot: [0, 0.5], cell: [500, 1920], singleRow: true}}}}
        children: {})",
                                                 cells));
        auto& view = *canvas.GetInChildren<ScrollRectBase>();
        // The page count is given here and does not come from child nodes, so an empty row can
        // still act as five pages.
        view.SetWhole(*canvas.GetInChildren<engine::Grid>(), count);
        Step();
        return view;
    }
    // `step` is the travel per frame in pixels, centred on x = 540: -10 over 45 frames goes from
    // 765 to 315.
    void DragBy(float step, int frames) {
        const float half = step * static_cast<float>(frames) / 2;
        Drag(*world, {540 - half, 900}, {540 + half, 900}, frames);
        RunFor(1.5f);
    }
};

TEST_F(PagedScroll, AFlickTurnsOnePageAndASlowDragPicksThePageUnderIt) {
    ScrollRectBase& view = Pages(5);
    int reported = -1;
    view.EndDragItem = [&](int page) { reported = page; };
    struct Case {
        int from;
        float step;
        int frames, to;
        std::vector<bool> locks = {false, false, false, false, false};
    };
    // Two frames at 20 pixels turn the page, at 19 they do not, and even a fast drag of 1000
    // pixels turns just one. Taking the range as four steps of 500, the slow drags end at 350 /
    // 2000 = 0.175 and 450 / 2000 = 0.225, on either side of a fifth. A true lock closes a page: a
    // flick skips to the next open one or stays put, and a slow drag onto it goes back.
    for (const auto& [from, step, frames, to, locks] : {
             Case{0, -20, 2, 1},
             {0, -19, 2, 0},
             {2, 100, 10, 1},
             {0, 50, 2, 0},
             {4, -50, 2, 4},
             {0, -10, 35, 0},  // Page 1 is nearer, but begins at a fifth of the range.
             {0, -10, 45, 1},
             {0, -50, 2, 3, {false, true, true, false, false}},
             {3, -50, 2, 3, {false, false, false, false, true}},
             {0, -10, 45, 0, {false, true, false, false, false}},
         }) {
        view.SetLocks(locks);
        view.SetPage(from, false);
        DragBy(step, frames);
        // The exchange resets the value to -1, so a drag that reports nothing fails here and
        // cannot pass on the last result.
        EXPECT_EQ(std::exchange(reported, -1), to) << from << " by " << step << " x " << frames;
        EXPECT_NEAR(view.normalizedPosition().x, static_cast<float>(to) / 4, 1e-4f);
    }
}

TEST_F(PagedScroll, AGlideAnnouncesItselfAndArrivesOnce) {
    ScrollRectBase& view = Pages(5);
    int steps = 0, ends = 0, finishes = 0;
    EventManager& bus = EventManager::Instance();
    bus.AddListener(EventConfig::EVENT_CHOOSETHEME_BeginScroll, [&] { ++steps; });
    bus.AddListener(EventConfig::EVENT_CHOOSETHEME_EndScroll, [&] { ++ends; });
    view.SetPage(2, true, [&] { ++finishes; });
    Step(10);
    // The begin event comes in every one of these ten frames, while the end event and the callback
    // come once.
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(finishes, 0);
    RunFor(2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(finishes, 1);

    view.SetUseDrag(false);
    DragBy(-50, 10);
    EXPECT_EQ(view.normalizedPosition().x, 0.5f);
}

TEST_F(PagedScroll, ASinglePageRestsAtZero) {
    ScrollRectBase& view = Pages(1);
    bool arrived = false;
    view.SetPage(0, true, [&] { arrived = true; });
    for (float step : {-50.f, 50.f, -5.f}) {
        DragBy(step, 10);
        EXPECT_EQ(view.page(), 0);
        // Checked in pixels, because p / (count - 1) has no value for a single page.
        EXPECT_NEAR(view.content->anchoredPosition().x, 0, 1e-3f);
    }
    EXPECT_TRUE(arrived);
}

TEST_F(PagedScroll, AViewHiddenUnderAFingerReturnsToItsPage) {
    ScrollRectBase& view = Pages(5);
    Press(*world, {800, 900});
    MoveTo(*world, {600, 900});
    view.node().SetActive(false);
    // The finger lifts while the view is inactive, so the view has to drop the drag by itself.
    Release(*world);
    view.node().SetActive(true);
    RunFor(1.5f);
    EXPECT_EQ(view.normalizedPosition().x, 0);
}

TEST_F(PagedScroll, GotoClosesAFifthOfTheWayInEachFrame) {
    ScrollRectBase& view = Pages(5);
    view.Goto(-1000, true);
    Step();
    // Goto takes a content position, not a page. The first frame covers 1000 / 5 = 200, and the
    // rest shrinks by a fifth each time, hence the wider tolerance later.
    EXPECT_NEAR(view.content->anchoredPosition().x, -200, 0.01f);
    RunFor(2);
    EXPECT_NEAR(view.content->anchoredPosition().x, -1000, 3);
    view.Goto(-300, false);
    EXPECT_NEAR(view.content->anchoredPosition().x, -300, 0.01f);
}

TEST_F(PagedScroll, ANestedViewKeepsUprightDragsAndPassesSidewaysOnes) {
    ScrollRectBase& outer = Pages(5, R"(
          - name: Inner
            components:
              ScrollRectBase: {content: Column, bUseScrollEvent: false, inertia: false}
              MainUIScrollRectInsideCtrl: {anotherScrollRect: View}
            children:
              - {name: Column, components: {Widget: {size: [500, 5000]}}})");
    const engine::Node& column = *outer.node().FindDeep("Column");
    // 400 upright against 100 sideways goes to the inner view. The second drag swaps these and
    // turns the outer page, leaving the column where it was.
    Drag(*world, {400, 500}, {300, 900});
    RunFor(1.5f);
    EXPECT_NEAR(column.localPosition().y, 400, 1);
    EXPECT_EQ(outer.page(), 0);

    Drag(*world, {450, 500}, {50, 600});
    RunFor(1.5f);
    EXPECT_NEAR(column.localPosition().y, 400, 1);
    EXPECT_EQ(outer.normalizedPosition().x, 0.25f);
}

}  // namespace
}  // namespace game
