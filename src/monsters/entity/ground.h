#pragma once

#include "engine/scene/node.h"

// Positions and headings as seen from above.

namespace game {

/// The point or direction with its height taken away.
inline engine::Vec3 OnGround(engine::Vec3 v) { return {v.x, 0, v.z}; }

/// Turns upright toward a direction. One that points straight up or down changes nothing.
inline void FaceAlong(engine::Node& node, engine::Vec3 direction) {
    const engine::Vec3 heading = engine::Normalized(OnGround(direction));
    if (heading != engine::Vec3{}) node.SetRotation(engine::Facing(heading));
}

inline engine::Vec3 Yawed(engine::Vec3 direction, float degrees) {
    return engine::AroundAxis(engine::kUp, degrees) * direction;
}

}  // namespace game
