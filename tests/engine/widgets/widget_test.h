#pragma once

#include "engine/widgets/canvas.h"
#include "engine/widgets/drawing.h"
#include "support/engine_test.h"
#include "support/touch.h"

namespace engine {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("({}, {}) to ({}, {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

/// A canvas on a screen of 1000 by 1000, with the sprites "plain" and "sliced", both 100 by 100.
class WidgetTest : public EngineTest {
protected:
    void Configure(World::Options& options) override { options.screenSize = {1000, 1000}; }

    void SetUp() override {
        content.Write("plain.svg", R"(<svg width="100" height="100"/>)");
        content.Write("sliced.svg", R"(<svg width="100" height="100" data-slice="10 20 30 40"/>)");
        EngineTest::SetUp();
        canvas = &Spawn("components: {Canvas: {}}");
    }

    /// Puts a list of nodes on the canvas.
    void Show(std::string_view children) {
        Spawn(fmt::format("components: {{Widget: {{anchor: fill}}}}\nchildren:\n{}", children),
              canvas);
        Step();
    }

    template <class T = Widget>
    T& Named(std::string_view name) const {
        return *Ref<T>(Ref<Node>(canvas->FindDeep(name))->Get<T>());
    }

    static CanvasDrawing Drawing() {
        CanvasDrawing drawing;
        DrawCanvases(drawing);
        return drawing;
    }

    Ref<Node> canvas;
};

}  // namespace engine
