/*
 * Turns each finger's touches into calls on the handlers of nodes. `TouchRouter` listens to the
 * input and keeps one `Gesture` per finger from press to release. The gesture picks its press and
 * drag receivers once, at the start, and `Notify` calls their running handlers. A drag that
 * another node takes over ends the press.
 */
#include "engine/widgets/pointer.h"

#include <map>

#include "engine/input/input.h"
#include "engine/support/log.h"
#include "engine/widgets/canvas.h"

namespace engine {
namespace {

/// Calls the running handlers of a node, any of which may switch off or destroy the others.
template <class Handler>
void Notify(const Node* node, void (Handler::*method)(const PointerEvent&),
            const PointerEvent& event) {
    if (!node) return;
    for (Component* component : node->GetAll<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component);
        // Asked afresh for each component, since the handler before it may have changed the
        // answer.
        if (!handler || !component->alive() || !component->running()) continue;
        Guarded("a touch handler", [&] { (handler->*method)(event); });
    }
}

/// One finger's dealings with the widgets, from its press to its release.
class Gesture {
public:
    explicit Gesture(Vec2 start)
        : start_(start), pressed_(PressReceiverAt(start)), dragged_(DragReceiverAt(start)) {}

    void Follow(const Touch& touch) {
        const PointerEvent event{touch.finger, touch.position, touch.delta};
        if (touch.phase == Touch::Phase::Began) {
            Notify(pressed_, &PressHandler::OnPointerDown, event);
        }
        if (touch.delta != Vec2()) Move(event);
        if (touch.lifted()) Lift(event, touch.phase == Touch::Phase::Ended);
    }

private:
    bool IsOverPressed(Vec2 point) const { return pressed_ && PressReceiverAt(point) == pressed_; }

    void Move(const PointerEvent& event) {
        // Measured straight from the start, not along the path: 7 pixels across and 10 up make
        // 12.2 and begin a drag.
        if (dragged_ && !dragging_ && Distance(event.position, start_) >= DragHandler::kThreshold) {
            dragging_ = true;
            Notify(dragged_, &DragHandler::OnBeginDrag, event);
            if (pressed_ != dragged_) {
                // Emptied before the call, so this node gets no exit, second release or click
                // later.
                Notify(std::exchange(pressed_, nullptr), &PressHandler::OnPointerUp, event);
            }
        }
        if (dragging_) Notify(dragged_, &DragHandler::OnDrag, event);
        // Sent once per gesture. Coming back brings no event, yet a lift there can still click.
        if (!exited_ && !IsOverPressed(event.position)) {
            exited_ = true;
            Notify(pressed_, &PressHandler::OnPointerExit, event);
        }
    }

    void Lift(const PointerEvent& event, bool deliberate) {
        // Decided before `OnPointerUp`, whose handlers may move or hide what the hit test looks
        // at. A touch that is lifted in any phase but `Ended` never clicks.
        const bool click = deliberate && !dragging_ && IsOverPressed(event.position);
        Notify(pressed_, &PressHandler::OnPointerUp, event);
        if (click) Notify(pressed_, &PressHandler::OnPointerClick, event);
        if (dragging_) Notify(dragged_, &DragHandler::OnEndDrag, event);
    }

    Vec2 start_;
    Ref<Node> pressed_;
    Ref<Node> dragged_;
    bool dragging_ = false;
    bool exited_ = false;
};

class TouchRouter final : public Tracked {
public:
    TouchRouter() { Local<Input>().onTouch.Add({this, &TouchRouter::Route}); }

private:
    void Route(const Touch& touch) {
        if (touch.phase == Touch::Phase::Began) gestures_.emplace(touch.finger, touch.position);
        const auto gesture = gestures_.find(touch.finger);
        // A finger whose press was not seen here has no gesture and is ignored until it presses
        // anew.
        if (gesture == gestures_.end()) return;
        gesture->second.Follow(touch);
        if (touch.lifted()) gestures_.erase(gesture);
    }

    std::map<int, Gesture> gestures_;
};

}  // namespace

void RouteTouchesToWidgets() { Local<TouchRouter>(); }

}  // namespace engine
