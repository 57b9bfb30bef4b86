#pragma once

#include "engine/tween/tween.h"

namespace game {

/// The way in which a prize is stowed: it flies to a local position, pulses twice and shrinks away.
/// The caller may add to the sequence.
engine::Tween FlyAway(engine::Node& prize, engine::Vec3 destination);

}  // namespace game
