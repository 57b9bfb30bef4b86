/*
 * Tests the vertices, glyphs and clip areas that widgets produce, and how text is set into lines.
 * `Extent`, `Area` and `Lines` reduce a drawing to a box, a number or a string that can be
 * compared with worked values. The widget tests show YAML on a canvas of 1000 by 1000 units and
 * inspect the drawing, while the typesetting tests call `Typeset` directly.
 */
#include <glm/common.hpp>

#include "engine/widgets/controls.h"
#include "engine/widgets/text.h"
#include "widget_test.h"

namespace engine {
namespace {

using Drawings = WidgetTest;

// The member pointer lets the same loop measure positions or texture coordinates. The box starts
// inside out, so the first vertex sets both corners; a drawing without vertices returns it that
// way.
Rect Extent(const CanvasDrawing& drawing, Vec2 CanvasVertex::*member = &CanvasVertex::position) {
    Rect box{Vec2(1e9f), Vec2(-1e9f)};
    for (const CanvasVertex& vertex : drawing.vertices) {
        box = {glm::min(box.min, vertex.*member), glm::max(box.max, vertex.*member)};
    }
    return box;
}

float Area(const CanvasDrawing& drawing) {
    float area = 0;
    // Vertices come in threes, one triangle each, and half the cross product is its area.
    // Overlapping triangles count twice, so an exact total also rules out overlaps.
    for (std::size_t i = 0; i < drawing.vertices.size(); i += 3) {
        const Vec2 a = drawing.vertices[i + 1].position - drawing.vertices[i].position;
        const Vec2 b = drawing.vertices[i + 2].position - drawing.vertices[i].position;
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

/// The glyphs, with "|" where a line ends.
std::string Lines(const SetText& set) {
    std::string text;
    for (const Glyph& glyph : set.glyphs) {
        // A line end is seen as a change in pen height, so blank lines and a trailing newline
        // leave no extra mark. The first glyph is excluded because nothing precedes it. The cast
        // to char below suits plain ASCII.
        if (&glyph != set.glyphs.data() && (&glyph)[-1].pen.y != glyph.pen.y) text += '|';
        text += static_cast<char>(glyph.code);
    }
    return text;
}

TEST_F(Drawings, ASlicedSpriteKeepsItsBordersUntilTheyWouldCross) {
    Show("  - {name: image, components: {Image: {sprite: sliced, anchor: bottomLeft, pivot: 0}}}");
    for (const auto& [size, innerCorner] :
         {std::pair{Vec2(400, 300), Vec2(10, 40)}, std::pair{Vec2(400, 30), Vec2(5, 20)}}) {
        Named("image").SetSize(size);
        const CanvasDrawing drawing = Drawing();
        EXPECT_EQ(drawing.items.size(), 1u);
        EXPECT_FLOAT_EQ(Area(drawing), size.x * size.y);
        EXPECT_EQ(drawing.vertices.at(2).position, innerCorner);
        EXPECT_THAT(Vec3(drawing.vertices.at(2).uv, 0), IsNear({0.1f, 0.6f, 0}));
    }
}

TEST_F(Drawings, FillsUncoverThePictureWithoutSqueezingIt) {
    Show("  - {name: image, components: {Image: {sprite: plain, fillAmount: 0.25}}}");
    struct Case {
        Image::Fill fill;
        Rect area, uv;
    };
    // The image covers 450 to 550 both ways. A quarter filled rightward ends at 475 with u at
    // 0.25, so the picture is cut rather than squeezed. Filling upward shows v from 0.75 to 1,
    // since v runs downward. The sweep covers the upper right quarter. Each has an area of 2500
    // out of 10,000.
    for (const auto& [fill, area, uv] : {
             Case{Image::Fill::rightward, {{450, 450}, {475, 550}}, {{0, 0}, {0.25f, 1}}},
             {Image::Fill::upward, {{450, 450}, {550, 475}}, {{0, 0.75f}, {1, 1}}},
             {Image::Fill::sweep, {{500, 500}, {550, 550}}, {{0.5f, 0}, {1, 0.5f}}},
         }) {
        Named<Image>("image").fill = fill;
        EXPECT_EQ(Extent(Drawing()), area);
        EXPECT_EQ(Extent(Drawing(), &CanvasVertex::uv), uv);
        EXPECT_NEAR(Area(Drawing()), 2500, 0.1);
    }
}

TEST_F(Drawings, ASliderShowsItsClampedValue) {
    Show(
        "  - {name: gauge, components: {Slider: {bar: plain, size: [220, 30], padding: 10, "
        "maxValue: 4}}}");
    // Without its padding the bar is 200 by 10. A value of 1 out of 4 fills 50, 9 is held at the
    // maximum, and both -1 and NaN draw nothing.
    for (const auto& [value, width] :
         {std::pair{1.f, 50.f}, {9.f, 200.f}, {-1.f, 0.f}, {NAN, 0.f}}) {
        Named<Slider>("gauge").SetValue(value);
        EXPECT_FLOAT_EQ(Area(Drawing()), width * 10) << value;
    }
}

TEST_F(Drawings, AlphaAndMasksReachAllBelowAndHiddenThingsAreLeftOut) {
    Show(R"(
  - components: {Widget: {size: 200, mask: true, alpha: 0.5}}
    children:
      - {name: seen, components: {Image: {sprite: plain, at: [100, 0], alpha: 0.5}}}
      - {name: outside, components: {Image: {sprite: plain, at: [300, 0]}}}
      - {name: inactive, active: false, components: {Image: {sprite: plain}}}
      - {name: disabled, components: {Image: {sprite: plain, enabled: false}}}
  - {name: front, components: {Text: {text: Hi}}})");
    const CanvasDrawing drawing = Drawing();
    ASSERT_EQ(drawing.items.size(), 2u);
    // The image reaches from 550 to 650 and so sticks out of the mask, but it keeps its two full
    // triangles; the clip area does the cutting.
    EXPECT_EQ(drawing.items[0].count, 6u);
    EXPECT_EQ(drawing.items[0].clip, (Rect{{400, 400}, {600, 600}}));
    // The parent's 0.5 times the image's own 0.5. The text outside that parent keeps its full
    // white below.
    EXPECT_EQ(drawing.vertices[0].color.a, 0.25f);
    EXPECT_EQ(drawing.items[1].clip, (Rect{{0, 0}, {1000, 1000}}));
    EXPECT_EQ(drawing.glyphs.at(1).color, kWhite);
}

TEST_F(Drawings, APressedButtonLooksSmallerWithoutMoving) {
    Show("  - {name: button, components: {Button: {sprite: plain, pressedScale: 0.5}}}");
    Press(*world, {455, 455});
    EXPECT_EQ(Extent(Drawing()), (Rect{{475, 475}, {525, 525}}));
    // The point lies outside the shrunken picture, which begins at 475, but still hits the button
    // because its real area hasn't changed.
    EXPECT_EQ(WidgetAt({455, 455}), &Named("button"));
    Release(*world);
    RunFor(0.2f);
    EXPECT_EQ(Extent(Drawing()), (Rect{{450, 450}, {550, 550}}));
}

TEST(Typesetting, BreaksLinesAtBlanksAndNewlines) {
    const TextFormat format{.fontSize = 100, .shrink = false};
    // An empty box sets no limit, so this is the width of both words on one line.
    const float twoWords = Typeset("aa bb", format, {}).size.x;
    const Rect box{{}, {twoWords + 1, 0}};
    // Blanks at a break are dropped, a final newline adds no line, and a word wider than the box
    // stays whole on its own line.
    for (const auto& [text, lines] : {std::pair{"aa bb  cc", "aabb|cc"},
                                      {"aa\nbb\n", "aa|bb"},
                                      {"aaaaaaaaaa b", "aaaaaaaaaa|b"},
                                      {"", ""}}) {
        EXPECT_EQ(Lines(Typeset(text, format, box)), lines);
    }
    EXPECT_GT(Typeset("a\n\nb", format, box).size.y, Typeset("a\nb", format, box).size.y)
        << "an empty line takes its room";
}

TEST(Typesetting, ShrinksOnlyAsFarAsItMust) {
    const TextFormat format{.fontSize = 100, .align = Align::right, .wrap = false};
    const float natural = Typeset("Dustline", format, {}).size.x;
    EXPECT_EQ(Typeset("Dustline", format, {{}, {natural, 100}}).fontSize, 100);

    const SetText narrow = Typeset("Dustline", format, {{}, {natural / 2, 100}});
    // Half the width needs about half the font size; the lower bound makes sure the text isn't
    // shrunk much further than that.
    EXPECT_THAT(narrow.fontSize, testing::AllOf(testing::Gt(47), testing::Le(50)));
    // Aligned right, the line must end at the edge of the box.
    EXPECT_NEAR(narrow.glyphs.front().pen.x + narrow.size.x, natural / 2, 0.01);
    EXPECT_LT(Typeset("Dustline", format, {{}, {natural, 50}}).fontSize, 60);
}

TEST(Typesetting, ColourTagsTakeNoRoomAndBrokenInputIsShownAsItIs) {
    const SetText set = Typeset("(<color=#00ff00>+5</color>)", {}, {}, kBlack.WithAlpha(0.5f));
    ASSERT_EQ(Lines(set), "(+5)");
    EXPECT_EQ(set.size, Typeset("(+5)", {}, {}).size);
    // The tag replaces the colour but keeps the base alpha of 0.5, and the closing tag brings the
    // base colour back for the bracket.
    EXPECT_EQ(set.glyphs[1].color, (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(set.glyphs[3].color, kBlack.WithAlpha(0.5f));

    for (const char* text : {"<color=oops>a", "a</color>", "<color=#fff"}) {
        EXPECT_EQ(Lines(Typeset(text, {}, {})), text);
    }
    EXPECT_EQ(Typeset("\xC3\xA9", {}, {}).glyphs.at(0).code, U'é');
    // A stray continuation byte and a cut-off sequence each become a single question mark, and the
    // z between them is kept.
    EXPECT_EQ(Lines(Typeset("\x80z\xE2\x82", {}, {})), "?z?");
}

}  // namespace
}  // namespace engine
