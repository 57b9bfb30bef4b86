/*
 * Measures how long one still scene takes to draw: a crowd of meshes alone, under an opaque menu
 * and under a see-through one. The scene is built from short lines of fields, the world is stepped
 * once, and from then on the same state is drawn again and again, so that the timed loop holds
 * drawing and no game logic.
 */
#include <benchmark/benchmark.h>

#include "desktop/capture.h"
#include "engine/core.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace {

using namespace engine;

template <class T>
Node& Make(const std::string& fields, Node* parent = nullptr) {
    Node& node = NewNode("", parent);
    // The node stays inactive until its component has read its fields, so that it is not switched
    // on with default values.
    node.SetActive(false);
    Fields(node.Add<T>()).ReadFrom(Data::Parse('{' + fields + '}', "bench"));
    node.SetActive(true);
    return node;
}

/// 20,000 triangles in 120 meshes, all in view and all with shadows.
void MakeCrowd() {
    Node& camera = Make<Camera>("size: 10, background: black");
    camera.SetPosition({0, 12.7f, -12.7f});
    camera.SetEuler({45, 0, 0});
    Make<MeshRenderer>("parts: [{shape: quad, size: 60, color: '#EDBE6E'}]");
    // Eight to a row: i = 13 falls in column 5 of row 1, so x is 5 * 1.4 - 5 = 2 and z is 1.8 - 13
    // = -11.2.
    for (int i = 0; i < 120; ++i) {
        Make<MeshRenderer>(R"(parts: [{size: 0.7, bevel: 0.1, at: [0, 0.35, 0], color: red},
                                      {shape: sphere, size: 0.6, at: [0, 1, 0]},
                                      {shape: cylinder, sides: 11, size: [0.9, 0.1, 0.9], at: [0, 1.3, 0]}])")
            .SetPosition({i % 8 * 1.4f - 5, 0, i / 8 * 1.8f - 13});
    }
}

/// A backdrop, a panel, and twenty slots with an icon and an outlined caption each.
void MakeMenu(float backdropAlpha) {
    Node& canvas = Make<Canvas>("");
    Make<Image>(fmt::format("sprite: Ui/backdrop_menu, anchor: fill, alpha: {}", backdropAlpha),
                &canvas);
    Make<Image>("sprite: Ui/panel, size: [1000, 1400]", &canvas);
    for (int i = 0; i < 20; ++i) {
        // Integer division gives the row: i = 6 is column 2 of row 1, at [110, -250].
        const std::string at = fmt::format("at: [{}, {}]", i % 4 * 220 - 330, i / 4 * 250 - 500);
        Node& slot = Make<Image>("sprite: Ui_png/bg_quality_2, " + at, &canvas);
        Make<Image>("sprite: Ui_png/equip_rifle", &slot);
        Make<Text>("text: Level 12, font: 44, outline: 0.08, at: [0, -110]", &slot);
    }
}

/// One frame at 540 x 960. The goal is 16.7 ms with a menu, in software.
void DrawFrame(benchmark::State& state, std::optional<float> backdropAlpha) {
    World world({.contentFolders = {DUSTLINE_CONTENT_DIR}, .seed = 1});
    MakeCrowd();
    if (backdropAlpha) MakeMenu(*backdropAlpha);
    world.Step();

    desktop::Capture capture;
    // Drawn once outside the loop, so that the cost of a first drawing stays out of the timing.
    capture.Draw();
    for (auto _ : state) capture.Draw();
    state.counters["triangles"] = capture.triangles();
}

BENCHMARK_CAPTURE(DrawFrame, Crowd, std::nullopt)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawFrame, CrowdUnderMenu, 1.f)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawFrame, CrowdUnderSeeThroughMenu, 0.8f)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
