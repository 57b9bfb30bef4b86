/*
 * Moves a content widget under a finger and lets it coast afterwards. The drag handlers place the
 * content by the finger; `LateFrame` then measures its velocity during a drag, or hands over to
 * `Coast`, and reports a changed position. `Overshoot` tells both how far a planned move would
 * pass an end, and `Shift` carries the move out.
 */
#include "engine/widgets/scroll_view.h"

#include <glm/common.hpp>

#include "engine/scene/clock.h"
#include "engine/widgets/drawing.h"

namespace engine {
namespace {

// Rates, per second.
constexpr float kVelocityTracking = 10;  ///< At which the velocity takes on the finger's.
constexpr float kSpringRate = 12;        ///< At which an overshoot closes.
constexpr float kBrakeRate = 30;         ///< At which coasting dies beyond an end.

constexpr float kRestSpeed = 1;        ///< Pixels a second.
constexpr float kRestDistance = 0.5f;  ///< Pixels.
constexpr float kRubberGive = 0.55f;

/// How far the content follows a finger that pulls it `pull` past an end: never a whole view.
float Stretch(float pull, float viewSize) {
    if (viewSize <= 0) return 0;
    // Starts at 0.55 of the pull and nears `viewSize` without reaching it: a pull of 100 in a view
    // of 200 gives 55 / 1.275, about 43. The sign is kept.
    return pull * kRubberGive / (1 + std::abs(pull) * kRubberGive / viewSize);
}

Vec2 PointIn(const Node& space, Vec2 screenPoint) {
    return Placement::Of(space).ToLocal(screenPoint).value_or(Vec2());
}

}  // namespace

void ScrollView::Describe(Fields& field) {
    Widget::Describe(field);
    field("content", content);
    field("horizontal", horizontal);
    field("vertical", vertical);
    field("inertia", inertia);
    field("elastic", elastic);
    field("deceleration", deceleration);
}

Rect ScrollView::ContentBounds() const {
    const Vec2 place(content->node().localPosition());
    // Content smaller than the view counts as filling it; otherwise it would overshoot at rest.
    const Vec2 extent = glm::max(content->size(), size());
    return {place - extent * content->pivot(), place + extent * (1.f - content->pivot())};
}

// Returns the move that would bring the content back. With a view from 0 to 100 and content from
// -50 to 150, a shift of 70 leaves a gap of 20 at the low end, so the result is -20.
Vec2 ScrollView::Overshoot(Vec2 shift) const {
    const Rect view = rect();
    const Rect bounds = ContentBounds();
    return glm::min(view.min - bounds.min - shift, 0.f) +
           glm::max(view.max - bounds.max - shift, 0.f);
}

void ScrollView::Shift(Vec2 offset) {
    if (offset != Vec2()) content->SetAnchoredPosition(content->anchoredPosition() + offset);
}

// 0 is the low end and 1 the high one; an overshoot lies outside that range. A view from 0 to 100
// over content from -50 to 250 gives 50 / 200 = 0.25.
Vec2 ScrollView::normalizedPosition() const {
    if (!content) return {};
    const Rect bounds = ContentBounds();
    const Vec2 hidden = bounds.size() - size();
    const Vec2 passed = rect().min - bounds.min;
    return {hidden.x > kRestDistance ? passed.x / hidden.x : 0,
            hidden.y > kRestDistance ? passed.y / hidden.y : 0};
}

void ScrollView::SetNormalized(int axis, float normalized) {
    if (!content || !std::isfinite(normalized)) return;
    const Rect bounds = ContentBounds();
    Vec2 offset;
    offset[axis] = (rect().min - (bounds.size() - size()) * normalized - bounds.min)[axis];
    Shift(offset);
    // Otherwise coasting would carry the content away from the place just set.
    velocity[axis] = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content) return;
    dragging_ = true;
    velocity = {};
    lastPlace_ = Vec2(content->node().localPosition());
    // Grips at the finger's place before this frame's movement, which the `OnDrag` of the same
    // frame then applies.
    grip_ = lastPlace_ - PointIn(node(), event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_ || !content) return;
    // Worked out from the grip each time, not summed from deltas, so the rubber give applies to
    // the whole pull and does not build up.
    Vec2 offset = PointIn(node(), event.position) + grip_ - Vec2(content->node().localPosition());
    const Vec2 back = Overshoot(offset);
    for (int axis : {0, 1}) {
        const float give = elastic ? Stretch(back[axis], size()[axis]) : 0;
        // Adding `back` stops at the end; taking off `give`, which has the same sign, lets an
        // elastic view go a little beyond.
        offset[axis] = Scrolls(axis) ? offset[axis] + back[axis] - give : 0;
    }
    Shift(offset);
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::Disabled() {
    dragging_ = false;
    velocity = {};
}

void ScrollView::LateFrame() {
    const float seconds = Time().realDelta;
    if (!content || seconds <= 0) return;
    if (dragging_) {
        const Vec2 place(content->node().localPosition());
        // Follows in part: a frame of 0.02 s takes on a fifth of the difference, so one jerky
        // frame counts little and a finger held still lets the speed fade.
        velocity = Lerp(velocity, (place - lastPlace_) / seconds, seconds * kVelocityTracking);
        lastPlace_ = place;
    } else {
        Coast(seconds);
    }

    const Vec2 position = normalizedPosition();
    if (std::exchange(reported_, position) != position) onValueChanged(position);
}

void ScrollView::Coast(float seconds) {
    // The power makes the decay independent of the frame rate: a `deceleration` of 0.25 halves the
    // speed in half a second.
    velocity *= inertia ? std::pow(deceleration, seconds) : 0;
    Vec2 offset = velocity * seconds;
    const Vec2 back = Overshoot(offset);
    for (int axis : {0, 1}) {
        if (!Scrolls(axis)) {
            offset[axis] = velocity[axis] = 0;
        } else if (back[axis] != 0) {
            // The spring only closes a share of the gap each frame, so the last half pixel is
            // closed at once.
            const bool springs = elastic && std::abs(back[axis]) > kRestDistance;
            offset[axis] += back[axis] * (springs ? 1 - std::exp(-kSpringRate * seconds) : 1);
            velocity[axis] *= springs ? std::exp(-kBrakeRate * seconds) : 0;
        }
        if (std::abs(velocity[axis]) < kRestSpeed) velocity[axis] = 0;
    }
    Shift(offset);
}

}  // namespace engine
