#pragma once

#include <limits>
#include <optional>

#include "engine/scene/node.h"

namespace engine {

class Collider;

struct RayHit {
    Vec3 point;
    float distance = 0;
    Collider* collider = nullptr;
};

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// Every layer but those that the content file "Physics" lists as `hiddenFromRays`.
LayerMask DefaultRayLayers();

/// The first collider, trigger or solid, that a ray meets, where it is now. One that it starts
/// inside does not count, and one whose node has changed its layer to one of `layers` since the
/// last step is met from the next.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float reach = kUnlimited,
                              LayerMask layers = DefaultRayLayers());

}  // namespace engine
