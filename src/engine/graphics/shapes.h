#pragma once

#include <vector>

#include "engine/support/math.h"

// The geometry from which meshes are baked.

namespace engine::shapes {

/// A convex polygon, clockwise seen from outside.
using Polygon = std::vector<Vec3>;
using Solid = std::vector<Polygon>;
/// Points in a plane.
using Outline = std::vector<Vec2>;

/// Points outward, and is twice as long as the polygon's area.
Vec3 AreaNormal(const Polygon& polygon);

/// Of size 1, with `bevel` cut off the edges along each axis.
Solid Box(Vec3 bevel);
Solid Wedge();
Solid Quad();
/// An outline in the xy plane, which may be concave and run either way, made 1 thick.
Solid Extrude(const Outline& outline);
/// Spins (radius, y) points about y, through `arc` degrees centred on +z. The outside is to the
/// right of the way they run.
Solid Spin(const Outline& profile, int sides, float arc);

/// Points on an ellipse, from one angle to another, counter-clockwise from +x.
Outline Arc(Vec2 center, Vec2 radii, float from, float to, int steps);

}  // namespace engine::shapes
