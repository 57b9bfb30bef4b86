/*
 * Plays finger input into a world, one event per frame. Each helper queues its event and steps
 * once, so a press and its release fall in different frames. `Tap` and `Drag` are built from the
 * single events.
 */
#include "support/touch.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/widgets/canvas.h"

using namespace engine;

namespace {

void Send(World& world, FingerEvent event) {
    Local<Input>().Queue(event);
    world.Step();
}

}  // namespace

void Press(World& world, Vec2 point, int finger) {
    Send(world, {FingerEvent::Kind::Press, point, finger});
}

void MoveTo(World& world, Vec2 point, int finger) {
    Send(world, {FingerEvent::Kind::Move, point, finger});
}

void Release(World& world, int finger) {
    // Lifts the finger where it now is, so a release adds no movement.
    for (const Touch& touch : Touches()) {
        if (touch.finger == finger)
            return Send(world, {FingerEvent::Kind::Release, touch.position, finger});
    }
    ADD_FAILURE() << "finger " << finger << " is not down";
}

void Tap(World& world, Vec2 point) {
    Press(world, point);
    Release(world);
}

void Tap(World& world, const Node& target) {
    const auto point = TouchablePoint(target);
    // On failure this leaves the function, so the empty point is not read.
    ASSERT_TRUE(point) << "no finger can reach " << target.Path();
    Tap(world, *point);
}

void Drag(World& world, Vec2 from, Vec2 to, int frames) {
    Press(world, from);
    for (int frame = 1; frame <= frames; ++frame) {
        // Counting from 1 makes the last move land on `to`: 4 frames give 1/4, 2/4, 3/4 and 4/4 of
        // the way. With the press and release, that is 6 steps.
        MoveTo(world, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Release(world);
}
