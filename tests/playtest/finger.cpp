/*
 * Turns scripted touches into queued input events. Hold and Lift are the base: they share down_
 * and position_, so a first contact becomes a press, later ones become moves, and a release
 * happens where the finger last was. Drag builds on them and steps the session frame by frame; the
 * point tap is a short drag, and the widget taps first poll for a resting touch point.
 */
#include "playtest/finger.h"

#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/widgets/canvas.h"

namespace playtest {

using engine::FingerEvent;
using engine::Node;
using engine::Vec2;

void Finger::Hold(Vec2 point) {
    engine::Local<engine::Input>().Queue(
        {down_ ? FingerEvent::Kind::Move : FingerEvent::Kind::Press, point});
    position_ = point;
    down_ = true;
}

void Finger::Lift() {
    // Lifting a raised finger queues nothing, so Drag and TapWhenSteady may lift without checking.
    if (!std::exchange(down_, false)) return;
    engine::Local<engine::Input>().Queue({FingerEvent::Kind::Release, position_});
}

void Finger::Tap(Vec2 point) { Drag(point, point, 3); }

void Finger::Tap(const Node& widget) {
    const engine::Ref<const Node> target = &widget;
    TapWhenSteady(widget.Path(), [&] { return target.get(); });
}

void Finger::Tap(std::string_view view, std::string_view widget) {
    TapWhenSteady(fmt::format("{} in {}", widget, view), [&] { return Reachable(view, widget); });
}

void Finger::TapWhenSteady(std::string_view what, const std::function<const Node*()>& find) {
    constexpr float kSteadyPixels = 3;
    Lift();
    std::optional<Vec2> point;
    session_.WaitUntil(what, [&] {
        const Node* widget = find();
        // A missing widget resets point to empty, so two polls in a row must find it, less than 3
        // pixels apart.
        const auto before =
            std::exchange(point, widget ? engine::TouchablePoint(*widget) : std::nullopt);
        return point && before && engine::Distance(*point, *before) < kSteadyPixels;
    });
    Tap(*point);
}

void Finger::Drag(Vec2 from, Vec2 to, int frames) {
    Lift();
    // Counts both ends, so Tap's 3 frames give 4 steps with the finger down. frames must be above
    // zero, as it divides.
    for (int frame = 0; frame <= frames; ++frame) {
        Hold(engine::Lerp(from, to, static_cast<float>(frame) / frames));
        session_.Step();
    }
    Lift();
    session_.Step(2);
}

Node* OpenView(std::string_view name) {
    for (const engine::Canvas* canvas : engine::ActiveCanvases()) {
        for (Node* view : canvas->node().children()) {
            if (view->active() && view->name == name) return view;
        }
    }
    return nullptr;
}

Node* Reachable(std::string_view view, std::string_view widget) {
    Node* found = nullptr;
    if (const Node* root = OpenView(view)) {
        root->Visit(engine::Among::Active, [&](Node& each) {
            if (!found && each.name == widget && engine::TouchablePoint(each)) found = &each;
        });
    }
    return found;
}

}  // namespace playtest
