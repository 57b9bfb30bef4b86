#pragma once

#include "engine/scene/component.h"
#include "engine/support/math.h"

namespace engine {

/// The colours of a scene's light. The defaults are a warm afternoon, in which level ground shows
/// very nearly the colour that it was given.
struct Lighting {
    /// The Euler angles of the sun where there is no `Light`.
    static constexpr Vec3 kDefaultAngles{56, 62, 0};

    Color color{0.42f, 0.38f, 0.30f};
    float intensity = 1;
    Color sky{0.67f, 0.69f, 0.74f};     ///< Ambient light on what faces up.
    Color ground{0.58f, 0.49f, 0.48f};  ///< Ambient light on what faces down.
    Color shadow{0.79f, 0.73f, 0.79f};  ///< Multiplies the ground where a shadow lies.
};

/// A sun that shines along its node's +z. Of those that a camera sees, the last one counts.
class Light final : public Component, public Lighting {
public:
    void Describe(Fields& field) override;
};

}  // namespace engine
