/*
 * Turns queued finger events into touches that change phase at most once a step, and derives a
 * single pointer from them. Step first drops lifted touches and resets the others, then applies
 * the events, updates the pointer and finally reports each touch. Events that would hide a phase
 * stay queued for the next step.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

// Touches end only when the next Step applies these events, so listeners still hear of it.
// Clearing the queue may discard a release, hence a cancel for each finger still down.
void Input::CancelAll() {
    queue_.clear();
    for (const Touch& touch : touches_) {
        if (!touch.lifted()) Queue({FingerEvent::Kind::Cancel, touch.position, touch.finger});
    }
}

void Input::Step() {
    std::erase_if(touches_, [](const Touch& touch) { return touch.lifted(); });
    for (Touch& touch : touches_) {
        touch.phase = Touch::Phase::Stationary;
        touch.delta = {};
    }

    // Once one event of a finger waits, its later ones must wait too.
    std::vector<FingerEvent> waiting;
    for (const FingerEvent& event : queue_) {
        const bool behind = std::ranges::count(waiting, event.finger, &FingerEvent::finger) > 0;
        if (behind || !Apply(event)) waiting.push_back(event);
    }
    queue_ = std::move(waiting);

    TrackPrimary();
    for (const Touch& touch : touches_) onTouch(touch);
}

bool Input::Apply(const FingerEvent& event) {
    using Kind = FingerEvent::Kind;
    const auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
    if (touch == touches_.end()) {
        if (event.kind == Kind::Press) {
            touches_.push_back({.finger = event.finger, .position = event.position});
        } else if (!pointer_.held) {
            pointer_.position = event.position;
        }
        return true;
    }
    // A press and release queued together take two steps, so that Began is seen before Ended.
    if (touch->phase == Touch::Phase::Began || touch->lifted()) return false;

    // Several moves in one step add up.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    if (event.kind == Kind::Release) {
        touch->phase = Touch::Phase::Ended;
    } else if (event.kind == Kind::Cancel) {
        touch->phase = Touch::Phase::Cancelled;
    } else if (touch->delta != Vec2()) {
        touch->phase = Touch::Phase::Moved;
    }
    return true;
}

void Input::TrackPrimary() {
    // While held, the pointer follows its own finger. Later, only a touch that begins in that step
    // can take over, not one already down.
    const auto touch = pointer_.held
                           ? std::ranges::find(touches_, primaryFinger_, &Touch::finger)
                           : std::ranges::find(touches_, Touch::Phase::Began, &Touch::phase);
    if (touch == touches_.end()) {
        pointer_ = {.position = pointer_.position};
        return;
    }
    primaryFinger_ = touch->finger;
    pointer_ = {.wentDown = touch->phase == Touch::Phase::Began,
                .held = !touch->lifted(),
                .wentUp = touch->lifted(),
                .position = touch->position};
}

}  // namespace engine
