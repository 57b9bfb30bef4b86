/*
 * Checks how widgets turn anchors, pivots, sizes and offsets into rectangles, on a screen of 1000
 * by 1000 whose y axis points up. The tests build node trees from short YAML and compare screen
 * rectangles or local positions. Several then move, resize, hide or reparent nodes, often stepping
 * the world in between, to see that a place once given holds.
 */
#include "engine/graphics/camera.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/image.h"
#include "widget_test.h"

namespace engine {
namespace {

using Layout = WidgetTest;

TEST_F(Layout, AnchorsPivotsAndSizesGiveTheScreenRectangle) {
    struct Case {
        const char* widget;
        Rect expected;
    };
    for (const auto& [widget, expected] : {
             // With no anchor given, the widget hangs from the canvas centre: (500, 500) plus (10,
             // 20), less half of 200 by 100, gives (410, 470). Under fill, size adds to the
             // stretched extent, so -40 leaves 960, from 20 to 980.
             Case{"Widget: {size: [200, 100], at: [10, 20]}", {{410, 470}, {610, 570}}},
             {"Widget: {anchor: topLeft, pivot: [0, 1], size: 50, at: [5, -5]}",
              {{5, 945}, {55, 995}}},
             {"Widget: {anchor: fill, size: -40}", {{20, 20}, {980, 980}}},
             {"Widget: {anchor: [0, 0, 0.5, 0.25]}", {{0, 0}, {500, 250}}},
             {"Image: {sprite: plain}", {{450, 450}, {550, 550}}},
             {"Image: {sprite: plain, anchor: bottomRow, pivot: 0}", {{0, 0}, {1000, 100}}},
         }) {
        Node& node = Spawn(fmt::format("components: {{{}}}", widget), canvas);
        EXPECT_EQ(node.Get<Widget>()->ScreenRect(), expected) << widget;
    }
}

TEST_F(Layout, AnchoredAndLocalPositionsAreOneAndSurviveAResize) {
    Show(R"(
  - name: parent
    components: {Widget: {size: 200}}
    children: [{name: corner, components: {Widget: {anchor: topRight, at: [-10, -10]}}}])");
    Widget& corner = Named("corner");
    // The parent's top right corner lies 100 from its centre on both axes, so -10 leaves 90.
    EXPECT_EQ(corner.node().localPosition(), Vec3(90, 90, 0));

    corner.node().SetLocalPosition({50, 60, 0});
    Step();
    EXPECT_EQ(corner.anchoredPosition(), Vec2(-50, -40));

    Named("parent").SetWidth(400);
    // The offset of (-50, -40) holds while the anchor moves from x 100 to x 200, hence 150.
    EXPECT_EQ(corner.node().localPosition(), Vec3(150, 60, 0));
    corner.SetOffsets({-30, -20}, {0, 0});
    EXPECT_EQ(corner.BoundsIn(Named("parent").node()), (Rect{{170, 80}, {200, 100}}));
}

TEST_F(Layout, APlaceGivenWhileHiddenOrCopiedIsNotUndone) {
    Show("  - {name: late, active: false, components: {Widget: {anchor: top, at: [0, -100]}}}");
    Node& late = Named("late").node();
    late.SetLocalPosition({});
    late.SetActive(true);
    // Copied before any step, so the copy must take over the new position and not the content's
    // `at`.
    const Node* copy = Instantiate(&late, late.parent());
    Step();
    EXPECT_EQ(late.localPosition(), Vec3());
    EXPECT_EQ(copy->localPosition(), Vec3());
}

TEST_F(Layout, ATreeMadeWithoutAParentFitsTheCanvasItIsMovedTo) {
    Node& view = Spawn(R"(
components: {Widget: {anchor: fill}}
children: [{name: top, components: {Widget: {anchor: top, at: [0, -100]}}}])");
    view.SetParent(canvas);
    view.SetLocalPosition({});
    Step();
    EXPECT_EQ(Named("top").node().position(), Vec3(500, 900, 0));
}

TEST_F(Layout, AGridFillsRowsWithItsActiveChildrenAndTakesTheirHeight) {
    Show(R"(
  - name: grid
    components: {Grid: {anchor: top, pivot: [0.5, 1], size: [260, 0], cell: 100, spacing: 20, padding: 10, fitHeight: true}}
    children:
      - {name: a, components: {Widget: {}}}
      - {name: b, components: {Widget: {anchor: fill}}}
      - {name: c, components: {Widget: {pivot: 0}}})");
    // The grid spans x 370 to 630. Two cells with spacing and padding need 240 of its 260, a third
    // would not fit, so c starts a second row.
    EXPECT_EQ(Named("a").ScreenRect(), (Rect{{380, 890}, {480, 990}}));
    EXPECT_EQ(Named("b").ScreenRect(), (Rect{{500, 890}, {600, 990}}));
    EXPECT_EQ(Named("c").ScreenRect(), (Rect{{380, 770}, {480, 870}}));
    EXPECT_EQ(Named("grid").size().y, 240);

    Named("a").node().SetActive(false);
    Step();
    EXPECT_EQ(Named("c").ScreenRect(), (Rect{{500, 890}, {600, 990}}));
    // One row remains: 10 + 100 + 10. Two rows took 10 + 100 + 20 + 100 + 10 = 240.
    EXPECT_EQ(Named("grid").size().y, 120);
}

TEST_F(Layout, TheCanvasCameraTurnsScreenPointsIntoTheSameWorldPoints) {
    Node& root = Spawn(R"(
children:
  - {name: eye, components: {Camera: {sees: Canvas}}}
  - {components: {Canvas: {camera: eye}}})");
    const Vec3 point = root.GetInChildren<Camera>()->ScreenToWorld({120, 830, 0});
    EXPECT_THAT(Vec3(point.x, point.y, 0), IsNear({120, 830, 0}));
}

}  // namespace
}  // namespace engine
