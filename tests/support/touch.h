#pragma once

#include "engine/scene/node.h"
#include "engine/scene/world.h"

// A finger for tests. Each of these queues real events and steps the world until they have acted.

void Press(engine::World& world, engine::Vec2 point, int finger = 0);
void MoveTo(engine::World& world, engine::Vec2 point, int finger = 0);
/// Lifts the finger where it is.
void Release(engine::World& world, int finger = 0);

void Tap(engine::World& world, engine::Vec2 point);
/// Taps a widget wherever a finger can reach it; fails the test when none can.
void Tap(engine::World& world, const engine::Node& target);
/// Presses, moves evenly over `frames` frames, and releases.
void Drag(engine::World& world, engine::Vec2 from, engine::Vec2 to, int frames = 10);
