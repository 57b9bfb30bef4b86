#pragma once

#include "engine/scene/node.h"

// Headings as seen from above.

namespace game {

/// Turns upright toward a direction. One that points straight up or down changes nothing.
inline void FaceAlong(engine::Node& node, engine::Vec3 direction) {
    const engine::Vec3 heading = engine::Normalized(engine::Flat(direction));
    if (heading != engine::Vec3{}) node.SetRotation(engine::Facing(heading));
}

inline engine::Vec3 Yawed(engine::Vec3 direction, float degrees) {
    return engine::AroundAxis(engine::kUp, degrees) * direction;
}

}  // namespace game
