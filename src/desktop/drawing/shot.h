#pragma once

#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/renderer.h"

namespace desktop {

/// What a renderer's material and colour come to.
struct Finish {
    engine::Color tint;
    engine::Vec3 added;
    bool lit = false;
    bool additive = false;
    engine::Vec3 shadowDirection;  ///< Zero to follow the sun.

    static Finish Of(const engine::Renderer& renderer);
};

/// One mesh in one place.
struct Solid {
    std::shared_ptr<const engine::Mesh> mesh;
    engine::Mat4 toWorld;
    Finish finish;
    bool shadow = false;
    int order = 0;
};

/// All that one camera has before it in this frame.
struct Shot {
    const engine::Camera* camera = nullptr;  ///< None for what has no camera to see it.
    engine::Lighting lighting;
    engine::Vec3 sun = engine::FromEuler(engine::Lighting::kDefaultAngles) * engine::kForward;
    std::vector<Solid> solids;
    std::vector<const engine::Renderer*> flats;  ///< Sprites, lines and sprite particles.
};

/// The shots of the current world's cameras, in their order. Canvases are left out.
std::vector<Shot> GatherShots();

}  // namespace desktop
