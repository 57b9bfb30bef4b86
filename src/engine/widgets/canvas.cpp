/*
 * Draws the node trees of the active canvases and finds what a touch on them meets. Draw goes from
 * parent to child and from first to last, collecting items in painting order; Hit searches the
 * other way round, so the widget painted last is found first. Canvases enter a shared list when
 * enabled and leave it when disabled, and both walks take their order from it. The receiver
 * searches start at the widget hit and climb to a node with a fitting handler.
 */
#include "engine/widgets/canvas.h"

#include <glm/common.hpp>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/scene.h"
#include "engine/support/local.h"
#include "engine/widgets/drawing.h"
#include "engine/widgets/pointer.h"

namespace engine {
namespace {

/// How far the camera stands in front of the canvas, and sees behind it.
constexpr float kCameraDistance = 1000;
/// `TouchablePoint` tries this many points along each side of a widget whose centre is covered.
constexpr int kProbesPerSide = 8;

struct CanvasList {
    std::vector<Canvas*> canvases;
};

Rect WholeScreen() { return {{}, ScreenSize()}; }

Rect Overlap(Rect a, Rect b) {
    const Vec2 min = glm::max(a.min, b.min);
    // Rectangles that lie apart give an empty one instead of a negative size: 0 to 10 and 20 to 30
    // give 20 to 20.
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

bool IsEmpty(Rect rect) { return rect.size().x <= 0 || rect.size().y <= 0; }

/// What the ancestors of a node do to its picture.
struct Surroundings {
    Rect clip;
    Color tint;
    // Their looks move a point of the screen to `point * zoom + shift`.
    float zoom = 1;
    Vec2 shift;

    Vec2 Shown(Vec2 point) const { return point * zoom + shift; }
    Rect Shown(Rect rect) const { return {Shown(rect.min), Shown(rect.max)}; }
    Placement Shown(const Placement& own) const {
        return {Shown(own.origin), own.xAxis * zoom, own.yAxis * zoom};
    }

    void Enter(const Widget& widget) {
        const Widget::Look look = widget.look();
        tint = tint * look.tint;
        tint.a *= Clamp01(widget.alpha);
        if (look.scale == 1) return;
        // Keeps the widget's centre in place while it scales. With centre 100 and scale 0.5, from
        // zoom 1 and shift 0, the shift becomes 50: 100 stays at 100 and 120 moves to 110. It
        // needs the zoom of the ancestors, so it must come before the zoom changes.
        shift += widget.ScreenRect().center() * (1 - look.scale) * zoom;
        zoom *= look.scale;
    }
};

// `around` is a copy, so what a node adds to it reaches its own branch but not its siblings.
void Draw(const Node& node, Surroundings around, CanvasDrawing& drawing) {
    if (const auto* widget = node.Get<Widget>()) {
        around.Enter(*widget);
        // The tint multiplies down the tree, so nothing below an invisible widget could show
        // either.
        if (around.tint.a <= 0) return;
        const Rect box = around.Shown(widget->ScreenRect());
        // A widget without a size, such as a free label, may draw anywhere.
        if (widget->enabled() && (IsEmpty(box) || !IsEmpty(Overlap(box, around.clip)))) {
            Painter painter(drawing, around.Shown(Placement::Of(node)), around.tint, around.clip);
            widget->Paint(painter);
        }
        // Set after the widget has painted, so a mask cuts its node's renderers and children but
        // not its own picture. The children of a widget outside the clip are still visited, as
        // they may lie elsewhere.
        if (widget->mask) around.clip = Overlap(around.clip, box);
        if (IsEmpty(around.clip)) return;
    }
    for (const Renderer* renderer : node.GetAll<Renderer>()) {
        if (!renderer->enabled()) continue;
        drawing.items.push_back({.kind = CanvasDrawing::Item::Kind::Renderer,
                                 .clip = around.clip,
                                 .renderer = renderer});
    }
    for (const Node* child : node.children()) {
        if (child->activeSelf()) Draw(*child, around, drawing);
    }
}

template <class Handler>
bool Handles(const Node& node) {
    // Only running components count, so a handler that is switched off lets the search go on.
    for (const auto& component : node.components()) {
        if (component->running() && dynamic_cast<const Handler*>(component.get())) return true;
    }
    return false;
}

bool Catches(const Widget& widget) {
    const Node& node = widget.node();
    // A disabled widget still catches touches while its node has a running press or drag handler.
    return (widget.solid && widget.enabled()) || Handles<PressHandler>(node) ||
           Handles<DragHandler>(node);
}

Widget* Hit(const Node& node, Vec2 point) {
    auto* widget = node.Get<Widget>();
    // A mask also cuts touches: outside it, the whole branch is passed over.
    if (widget && widget->mask && !widget->Covers(point)) return nullptr;
    // Later children are painted over earlier ones, and all of them over this widget, so they are
    // asked in reverse and before it.
    for (int i = node.childCount() - 1; i >= 0; --i) {
        if (!node.child(i)->activeSelf()) continue;
        if (Widget* hit = Hit(*node.child(i), point)) return hit;
    }
    const bool hit =
        widget && Catches(*widget) && widget->Covers(point) && widget->AcceptsTouch(point);
    return hit ? widget : nullptr;
}

template <class Handler>
Node* ReceiverAt(Vec2 point) {
    const Widget* hit = WidgetAt(point);
    // A touch on a solid label inside a button reaches the button this way. If no ancestor has the
    // handler the result is null, and widgets underneath are not tried.
    Node* node = hit ? &hit->node() : nullptr;
    while (node && !Handles<Handler>(*node)) node = node->parent();
    return node;
}

}  // namespace

void Canvas::Describe(Fields& field) {
    Widget::Describe(field);
    field("camera", camera);
}

void Canvas::Created() {
    Widget::Created();
    const Vec2 center = ScreenSize() / 2.f;
    node().SetPosition({center, 0});
    RouteTouchesToWidgets();
    if (!camera) return;
    // On a screen of 1920 by 1080 the camera stands at (960, 540, -1000) with size 540, and its
    // far clip of 2000 reaches as far behind the canvas as it stands in front.
    camera->node().SetPosition({center, -kCameraDistance});
    camera->orthographic = true;
    camera->size = center.y;
    camera->farClip = 2 * kCameraDistance;
}

// The list holds plain pointers in the order of enabling, so Disabled has to take this one out
// again.
void Canvas::Enabled() { Local<CanvasList>().canvases.push_back(this); }

void Canvas::Disabled() { std::erase(Local<CanvasList>().canvases, this); }

Vec2 Canvas::NaturalSize() const { return ScreenSize(); }

void CameraLayer::Paint(Painter& painter) const { painter.Cameras(); }

const std::vector<Canvas*>& ActiveCanvases() { return Local<CanvasList>().canvases; }

void DrawCanvases(CanvasDrawing& drawing) {
    drawing.items.clear();
    drawing.vertices.clear();
    drawing.glyphs.clear();
    for (const Canvas* canvas : ActiveCanvases()) {
        Draw(canvas->node(), {.clip = WholeScreen()}, drawing);
    }
}

Widget* WidgetAt(Vec2 screenPoint) {
    if (!WholeScreen().Contains(screenPoint)) return nullptr;
    const auto& canvases = ActiveCanvases();
    // The canvas enabled last is painted on top and therefore asked first.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (Widget* hit = Hit((*canvas)->node(), screenPoint)) return hit;
    }
    return nullptr;
}

Node* PressReceiverAt(Vec2 screenPoint) { return ReceiverAt<PressHandler>(screenPoint); }

Node* DragReceiverAt(Vec2 screenPoint) { return ReceiverAt<DragHandler>(screenPoint); }

std::optional<Vec2> TouchablePoint(const Node& target) {
    const auto* widget = target.Get<Widget>();
    if (!widget || !target.active()) return std::nullopt;
    const auto reaches = [&](Vec2 point) {
        const Widget* hit = WidgetAt(point);
        // A hit on a descendant counts as well, since a touch there climbs towards the target.
        return hit && hit->node().IsWithin(target);
    };

    const Rect box = widget->ScreenRect();
    if (reaches(box.center())) return box.center();
    for (int row = 0; row < kProbesPerSide; ++row) {
        for (int column = 0; column < kProbesPerSide; ++column) {
            // Aims at the middle of each cell, away from the edges: a box 80 wide is tried at 5,
            // 15 and so on up to 75.
            const Vec2 share = (Vec2(column, row) + 0.5f) / static_cast<float>(kProbesPerSide);
            const Vec2 point = box.min + box.size() * share;
            if (reaches(point)) return point;
        }
    }
    return std::nullopt;
}

}  // namespace engine
