/*
 * Renders small scenes with the real renderer and checks colours at chosen points, the extent of
 * coloured areas, and the triangle and raster counts. Tests spawn nodes from YAML text, then call
 * At or Extent, which take a fresh picture, so a change made between two looks shows in the
 * second. Scenes with a canvas are stepped before the first look, while plain meshes are drawn
 * straight after spawning. Tests that loop over cases destroy their node after each, since a
 * leftover would disturb the next.
 */
#include "desktop/capture.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/labels.h"
#include "engine/graphics/renderer.h"
#include "support/engine_test.h"

namespace desktop {
namespace {

using namespace engine;
using Rgb = Vec3;  // Each channel from 0 to 255.

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kBright{255}, kDark{0};
constexpr Vec2 kMiddle{540, 960};

testing::Matcher<Rgb> Looks(Rgb color) { return IsNear(color, 8); }

/// Draws with the real renderer at a quarter of the screen's size. The camera looks straight down
/// on a blue background, and a world unit is 100 pixels of the screen.
class Drawing : public EngineTest {
protected:
    static constexpr int kShrink = 4;

    void SetUp() override {
        EngineTest::SetUp();
        // The size is half the height seen: 960 pixels / 9.6 = 100 a unit. Pitched by 90 degrees,
        // the camera shows world x to the right and world z upwards, so a mesh at [2, 5, 3]
        // appears at offset (200, 300).
        camera = Spawn(R"(
            position: [0, 20, 0]
            rotation: [90, 0, 0]
            components: {Camera: {size: 9.6, background: "#00f"}})")
                     .Get<Camera>();
        content.Write(
            "white.svg",
            R"(<svg width="40" height="40"><rect width="40" height="40" fill="#fff"/></svg>)");
        // Red fills the top left quarter, as SVG counts y downwards, so a flipped picture shows a
        // wrong colour at one of the points checked.
        content.Write("flag.svg", R"(<svg width="100" height="100">
            <rect width="100" height="100" fill="#0f0"/><rect width="50" height="50" fill="#f00"/></svg>)");
    }

    Node& SpawnMesh(const std::string& fields) {
        return Spawn("components: {MeshRenderer: {" + fields + "}}");
    }
    Node& SpawnCanvas(const std::string& children) {
        return Spawn("{components: {Canvas: {}}, children: [" + children + "]}");
    }

    static Rgb RgbOf(const Picture::Pixel& pixel) { return {pixel[0], pixel[1], pixel[2]}; }
    /// The colour at an offset from the middle of the screen, y up.
    Rgb At(float x, float y) {
        // Row 0 of the picture is its top, hence -y. At(200, 300) reads pixel (740, 660) / 4 =
        // (185, 165). An x of 540 or a y of -960 already lies past the last pixel.
        const Picture picture = capture.Take();
        const glm::ivec2 pixel = (kMiddle + Vec2(x, -y)) / Vec2(kShrink);
        return RgbOf(picture.at(pixel.x, pixel.y));
    }
    /// The box around all that has a colour, as offsets from the middle of the screen.
    Rect Extent(Rgb color) {
        const Picture picture = capture.Take();
        // The box starts inside out, so the first match sets both corners. With no match its width
        // stays -1080, which the label test relies on.
        Rect box{kMiddle, -kMiddle};
        for (int y = 0; y < picture.size.y; ++y) {
            for (int x = 0; x < picture.size.x; ++x) {
                if (Distance(RgbOf(picture.at(x, y)), color) > 100) continue;
                const Vec2 at{(x + 0.5f) * kShrink - kMiddle.x, kMiddle.y - (y + 0.5f) * kShrink};
                box = {glm::min(box.min, at), glm::max(box.max, at)};
            }
        }
        return box;
    }

    Capture capture{glm::ivec2(1080, 1920) / kShrink};
    Camera* camera = nullptr;
};

TEST_F(Drawing, NearerMeshesHideFartherOnesAndBackFacesAreNotDrawn) {
    // The red cube spans 150 to 250 across; the green one, 3 wide and 5 units lower, spans 50 to
    // 350. Red is spawned first, so painting in spawn order without regard to depth would cover
    // it.
    SpawnMesh("material: Unlit, parts: [{at: [2, 5, 3], color: '#f00'}]");
    SpawnMesh("material: Unlit, parts: [{at: [2, 0, 3], size: 3, color: '#0f0'}]");
    SpawnMesh("material: Unlit, parts: [{shape: quad, turn: [180, 0, 0]}]");
    // A scale of -1 moves the quad from x 3 to -3 and reverses its winding, which must not make it
    // a back face.
    SpawnMesh("material: Unlit, parts: [{shape: quad, at: [3, 0, 0]}]").SetLocalScale({-1, 1, 1});
    SpawnMesh("parts: [{at: [40, 0, 0]}]");

    EXPECT_THAT(At(200, 300), Looks(kRed));
    EXPECT_THAT(At(300, 300), Looks(kGreen));
    EXPECT_THAT(At(0, 0), Looks(kBlue));
    EXPECT_THAT(At(-300, 0), Looks(kBright)) << "a mirrored node keeps its outside";
    // The quad turned away still counts its 2 triangles though it shows nothing. The cube at x 40
    // lies beyond the 5.4 units seen to either side and adds none.
    EXPECT_EQ(capture.triangles(), 12 + 12 + 2 + 2) << "what is off the screen is left out";
}

TEST_F(Drawing, EdgesAreSmoothed) {
    SpawnMesh("material: Unlit, parts: [{size: 5, turn: [0, 10, 0]}]");
    const Picture picture = capture.Take();
    // Red is 0 in the background and 255 in the white cube, so a value well between the two marks
    // a blended edge pixel.
    const auto between = [](const Picture::Pixel& pixel) {
        return pixel[0] > 40 && pixel[0] < 215;
    };
    EXPECT_GT(std::count_if(picture.pixels.begin(), picture.pixels.end(), between), 100);
}

TEST_F(Drawing, ShadowsFallAwayFromTheLightAndDoNotAddUp) {
    Spawn(
        R"({rotation: [45, 90, 0], components: {Light: {intensity: 0, sky: white, shadow: "#808080"}}})");
    SpawnMesh("parts: [{shape: quad, size: 30}]");
    // The light falls towards +x, one unit across for one down, so this box at height 3 and the
    // next at x -1, height 4, both shade x 3. Darkened twice, that spot would be near 64, not 128.
    // The last box would shade (300, 400) if it cast a shadow.
    SpawnMesh("parts: [{at: [0, 3, 0]}]");
    SpawnMesh("parts: [{at: [-1, 4, 0]}]");
    SpawnMesh("shadow: false, parts: [{at: [0, 3, 4]}]");

    EXPECT_THAT(At(300, 0), Looks(Rgb(128)));
    EXPECT_THAT(At(-300, 0), Looks(kBright));
    EXPECT_THAT(At(300, 400), Looks(kBright));
}

TEST_F(Drawing, ASkinsMaterialTintsAndFlashesItsLimbs) {
    struct Case {
        const char* material;
        Rgb shown;
    };
    // The figure has no parts of its own, so the green child shows under the figure's material. An
    // alpha of 128 / 255 leaves green 128 over blue 127. In the last case _Color is added to the
    // green; multiplying would give black.
    for (const auto& [material, shown] :
         {Case{"Lit", kGreen},
          {"{_Color: black}", kDark},
          {"{_Color: '#ffffff80'}", {0, 128, 127}},
          {"{_FlashColor: '#f00'}", {255, 255, 0}},
          {"{_BeAttack: 1}", kBright},
          {"Additive", {0, 255, 255}},
          {"Custom/PlayerShadow", kGreen},
          {"{shader: Custom/PlayerShadow, _Color: '#f00'}", {255, 255, 0}}}) {
        Node& figure = SpawnMesh(std::string("skin: true, material: ") + material);
        SpawnMesh("shadow: false, parts: [{color: '#0f0', glow: true}]").SetParent(&figure);
        EXPECT_THAT(At(0, 0), Looks(shown)) << material;
        DestroyNow(&figure);
    }
}

TEST_F(Drawing, SpritesLinesAndParticlesShowTheirPictureUpright) {
    // The picture covers -200 to 200 in all cases. The tiled line is 8 long, so its second tile
    // runs from z -2 to 2 and must carry on across the middle point at -1.
    for (const char* component :
         {"SpriteRenderer: {sprite: flag, size: 4, align: Ground}",
          "SpriteRenderer: {sprite: flag, size: 4, align: Camera}",
          "LineRenderer: {sprite: flag, width: 4, points: [[0, 0, -2], [0, 0, 2]]}",
          "LineRenderer: {sprite: flag, width: 4, tileLength: 4, points: [[0, 0, -6], [0, 0, -1], "
          "[0, 0, 2]]}",
          "Particles: {sprite: flag, startSize: 4, burst: 1}"}) {
        SCOPED_TRACE(component);
        Node& node = Spawn(fmt::format("components: {{{}}}", component));
        Step();
        EXPECT_THAT(At(-100, 100), Looks(kRed));
        EXPECT_THAT(At(100, 100), Looks(kGreen));
        EXPECT_THAT(At(-100, -100), Looks(kGreen));
        EXPECT_THAT(At(-100, 220), Looks(kBlue));
        DestroyNow(&node);
    }
}

// Hands out a pointer to its own material, so a test can change the pass between two pictures
// without adding it again.
struct Filter final : Component, ScreenPass {
    const Material* screenMaterial() const override { return &material; }
    Material material;
};

TEST_F(Drawing, AScreenPassChangesTheWorldButNotTheCanvas) {
    camera->background = Color{1, 1, 0};
    SpawnCanvas("{name: a, components: {Image: {sprite: white, at: [0, 500]}}}");
    Step();
    Filter& filter = camera->node().Add<Filter>();
    filter.material.shader = Shader::ColorTint;
    filter.material.SetColor(Material::kScreenTint, {1, 0, 0, 0});
    EXPECT_THAT(At(0, 0), Looks(kRed));
    // The tint would turn this white image red as well, had the pass reached the canvas.
    EXPECT_THAT(At(0, 500), Looks(kBright));

    filter.material.shader = Shader::GrayScale;
    // Yellow becomes 255 * (0.299 + 0.587) = 226.
    EXPECT_THAT(At(0, 0), Looks(Rgb(226)));
    filter.SetEnabled(false);
    EXPECT_THAT(At(0, 0), Looks({255, 255, 0}));
}

TEST_F(Drawing, TheCanvasMasksAndGreysItsImages) {
    // The mask lets -100 to 100 through, though the image reaches to -400. The grey image is read
    // right of its middle, where it is green: 255 * 0.587 = 150.
    SpawnCanvas(R"(
        {name: window, components: {Widget: {size: 200, mask: true}},
         children: [{name: a, components: {Image: {sprite: flag, size: 800}}}]},
        {name: b, components: {Image: {sprite: flag, at: [0, 500], material: Custom/UI-Gray}}})");
    Step();
    EXPECT_THAT(At(-90, 90), Looks(kRed));
    EXPECT_THAT(At(-110, 90), Looks(kBlue));
    EXPECT_THAT(At(25, 500), Looks(Rgb(150)));
}

TEST_F(Drawing, AFigureWithItsOwnCameraShowsBetweenThePageAndAPopup) {
    // This camera looks along z and sees the cube 400 pixels wide, so red ends at 200, inside the
    // page's 300. In the world the cube is at [4, 0, 6], which the main camera would show at (400,
    // 600).
    Spawn(R"(
        position: [4, 0, 0]
        components: {Camera: {sees: Children, size: 9.6}}
        children:
          - name: figure
            components: {MeshRenderer: {parts: [{at: [0, 0, 6], size: 4, color: "#f00", glow: true}]}})");
    SpawnCanvas(R"(
        {name: page, components: {Image: {sprite: white, size: 600}}},
        {name: figures, components: {CameraLayer: {}}},
        {name: popup, components: {Image: {sprite: white, color: "#0f0"}}})");
    Step();
    EXPECT_THAT(At(0, 0), Looks(kGreen));
    EXPECT_THAT(At(180, 0), Looks(kRed));
    EXPECT_THAT(At(220, 0), Looks(kBright));
    EXPECT_THAT(At(400, 600), Looks(kBlue)) << "the main camera does not see it";
}

TEST_F(Drawing, TheWorldIsSkippedOnlyBehindABackdropThatHidesAllOfIt) {
    content.Write("hole.svg",
                  R"(<svg width="40" height="40"><rect width="40" height="20"/></svg>)");
    SpawnMesh("parts: [{}]");
    // The count covers the world alone: 0 means the cube was skipped, 12 that it was drawn. It
    // must be drawn wherever the backdrop has a clear half, is translucent, falls short of the
    // edges or adds to what is behind it.
    for (auto [fields, triangles] : {std::pair{"sprite: flag", 0},
                                     {"sprite: hole", 12},
                                     {"sprite: flag, alpha: 0.9", 12},
                                     {"sprite: flag, size: [0, -20]", 12},
                                     {"sprite: flag, material: Additive", 12}}) {
        Node& canvas = SpawnCanvas(
            fmt::format("{{name: a, components: {{Image: {{anchor: fill, {}}}}}}}", fields));
        Step();
        capture.Draw();
        capture.Draw();
        EXPECT_EQ(capture.triangles(), triangles) << fields;
        DestroyNow(&canvas);
    }
}

TEST_F(Drawing, TextIsCentredInItsOutline) {
    SpawnCanvas(R"({name: a, components: {Text: {text: "<color=#ff0000>H</color>", font: 600,
                                                 outline: 0.1, outlineColor: "#0f0"}}})");
    Step();
    const Rect letter = Extent(kRed);
    EXPECT_THAT(Vec3(letter.center(), letter.size().y), IsNear({0, 0, 400}, 20));
    // The outline is 0.1 * 600 = 60 wide, so it adds 120 to both width and height.
    EXPECT_THAT(Vec3(Extent(kGreen).size() - letter.size(), 0), IsNear({120, 120, 0}, 10));
}

TEST_F(Drawing, ALabelShowsFromTheTopLeftForOneFrame) {
    ShowLabel({"H", {100, 200}, 300, {1, 0, 0}});
    const Rect letter = Extent(kRed);
    // Label positions count from the top left with y down; the tolerance leaves room for the blank
    // margin around the letter.
    EXPECT_THAT(Vec3(letter.min.x, letter.max.y, 0), IsNear({100 - 540, 960 - 200, 0}, 90));
    Step();
    EXPECT_LT(Extent(kRed).size().x, 0);
}

TEST_F(Drawing, NothingIsRasterisedTwice) {
    Node& canvas = SpawnCanvas(R"({name: a, components: {Image: {sprite: flag}}},
                                  {name: b, components: {Text: {text: abba, outline: 0.1}}})");
    Step();
    capture.Draw();
    // One for the flag and one each for the letters a and b; repeated letters and the outline add
    // none.
    EXPECT_EQ(capture.rasterised(), 3);

    canvas.Find("a")->SetLocalScale(Vec3(1.1f));
    canvas.Find("b")->SetLocalScale(Vec3(3));
    Step();
    capture.Draw();
    EXPECT_EQ(capture.rasterised(), 3);
}

}  // namespace
}  // namespace desktop
