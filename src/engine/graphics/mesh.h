#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/support/math.h"

// Content writes a mesh as a list of parts, which are baked into one:
//
//     parts:
//       - {shape: box, size: [1, 2, 1], at: [0, 1, 0], turn: [0, 45, 0], color: "#9A5F33"}
//       - {shape: sphere, size: 0.2, at: [0.3, 1.6, 0.5], mirror: x, glow: true}
//       - at: [0, 2, 0]                                  # a group; its `size` scales it
//         parts: [{shape: cone, size: [0.2, 0.5, 0.2], at: [0, 0, 0.4],
//                  repeat: {count: 6, turn: [0, 60, 0]}}]
//
// A shape is centred on `at` and fills a box of `size`; a round one stands on the y axis.
//
//     box        `bevel` cuts its edges by that many units
//     cylinder   `bevel` cuts its two rims
//     cone, sphere, capsule
//     dome       the upper half of a sphere, closed below
//     wedge      a ramp that is highest at -z
//     prism      a roof with its ridge along z; or any `outline` of [x, y] points, made `size`.z
//                thick
//     lathe      a `profile` of [radius, y] points from the bottom up, spun about y
//     torus      lies flat; its tube is as thick as `size`.y
//     disc, quad flat and facing up; `hole` makes a disc a ring, as a share of its width
//
// The points of an outline or profile are multiplied by `size`. Any part may also have:
//
//     color      inherited from its group
//     topColor   the colour at its top, toward which `color` shades
//     sides      of a round shape
//     arc        the degrees of a round shape that are built, centred on +z
//     taper      the width of its top as a share of its bottom's: one number or [x, z]
//     lean       [x, z]: how far its top is pushed sideways
//     rough      shifts its corners at random by up to that many units; `seed` picks another way
//     smooth     rounds the shading across its faces
//     glow       shows its colour whatever the light
//     repeat     {count, step, turn, scale}: each copy is the one before, scaled and turned about
//                the origin of the group, then moved by `step`
//     mirror     x, y, z or several ("xz"): adds the mirror image, repeats included

namespace engine {

/// Coloured triangles, whose corners run clockwise seen from outside.
struct Mesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;  ///< Zero where the surface glows.
        std::array<std::uint8_t, 4> color;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Vec3 min, max;             ///< The corners of the box around it.
    bool translucent = false;  ///< Some of it can be seen through.

    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
};

/// Bakes a list of parts. Equal lists share one mesh.
template <>
struct Codec<std::shared_ptr<const Mesh>> {
    static void Read(std::shared_ptr<const Mesh>& mesh, const Data& parts, Node* holder);
};

}  // namespace engine
