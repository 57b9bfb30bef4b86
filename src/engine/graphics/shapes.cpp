/*
 * Builds solids about the origin as lists of polygons, for the mesh baker to scale and colour.
 * Extrude and Spin sweep a 2D outline into side faces and close open ends through Fill, which cuts
 * a possibly concave outline into triangles. The order of a polygon's corners alone says which
 * side is out, and AreaNormal reads it from there. Each builder therefore has to keep or restore
 * that order.
 */
#include "engine/graphics/shapes.h"

#include <algorithm>

namespace engine::shapes {
namespace {

constexpr float kHalf = 0.5f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Turns every face of a convex solid away from the origin within it.
Solid Outward(Solid solid) {
    for (Polygon& face : solid) {
        if (glm::dot(AreaNormal(face), face[0]) < 0) std::reverse(face.begin(), face.end());
    }
    return solid;
}

// Drops repeated neighbours and a last point that closes the loop, as they would make edges
// without length. The sum is twice the signed area, positive when counter-clockwise: a unit square
// gives 2 or -2.
Outline CounterClockwise(Outline outline) {
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && Distance(outline.front(), outline.back()) < 1e-5f) outline.pop_back();
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    if (area < 0) std::reverse(outline.begin(), outline.end());
    return outline;
}

// Expects a counter-clockwise outline. A straight corner passes as well, which lets Fill clear
// away points in the middle of an edge. Points equal to a corner are skipped, or the triangle's
// own corners would rule it out.
bool IsEar(Vec2 a, Vec2 b, Vec2 c, const Outline& outline) {
    return Cross(b - a, c - b) >= 0 && std::none_of(outline.begin(), outline.end(), [&](Vec2 p) {
               return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 &&
                      Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
           });
}

/// Covers an outline with triangles by clipping ears, and puts each of their corners where `place`
/// says. They face +z if it keeps x and y, or the other way when `flipped`.
template <class Place>
void Fill(Solid& solid, const Outline& outline, bool flipped, Place place) {
    Outline left = CounterClockwise(outline);
    // Each cut starts the search again, since it can turn a corner passed over earlier into an
    // ear. If no corner qualifies, `i` runs off the end and the loop stops with the rest
    // uncovered.
    for (std::size_t i = 0; left.size() >= 3 && i < left.size();) {
        const Vec2 a = left[(i + left.size() - 1) % left.size()];
        const Vec2 b = left[i];
        const Vec2 c = left[(i + 1) % left.size()];
        if (!IsEar(a, b, c, left)) {
            ++i;
            continue;
        }
        solid.push_back({place(flipped ? c : a), place(b), place(flipped ? a : c)});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
        i = 0;
    }
}

}  // namespace

// Sums the cross products of a fan of triangles from the first corner. A unit square gives two of
// length 1, so 2 in all; fewer than three corners give zero.
Vec3 AreaNormal(const Polygon& polygon) {
    Vec3 sum;
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        sum += glm::cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    }
    return sum;
}

Solid Box(Vec3 bevel) {
    // The corner with these signs, on the face across `axis`. The signs are in the order `first`,
    // `first` + 1, `first` + 2.
    const auto corner = [inner = kHalf - bevel](int first, Vec3 turnedSigns, int axis) {
        Vec3 signs;
        for (int i = 0; i < 3; ++i) signs[(first + i) % 3] = turnedSigns[i];
        Vec3 point = signs * inner;
        // Bevelled by 0.1, the corner with all signs positive is (0.5, 0.4, 0.4) on the x face and
        // (0.4, 0.5, 0.4) on the y face. Bevel faces join such points.
        point[axis % 3] = signs[axis % 3] * kHalf;
        return point;
    };

    Solid solid;
    for (int a = 0; a < 3; ++a) {
        for (float s : {-1.f, 1.f}) {
            solid.push_back({corner(a, {s, -1, -1}, a), corner(a, {s, 1, -1}, a),
                             corner(a, {s, 1, 1}, a), corner(a, {s, -1, 1}, a)});
            // Without a bevel the six sides are enough, as edge and corner faces would have no
            // area.
            if (bevel == Vec3()) continue;
            for (float t : {-1.f, 1.f}) {
                solid.push_back({corner(a, {s, t, -1}, a), corner(a, {s, t, 1}, a),
                                 corner(a, {s, t, 1}, a + 1), corner(a, {s, t, -1}, a + 1)});
                // The signs s, t and u already reach all eight corners when `a` is 0, so the other
                // axes would only repeat them.
                if (a > 0) continue;
                for (float u : {-1.f, 1.f}) {
                    const Vec3 signs{s, t, u};
                    solid.push_back(
                        {corner(0, signs, 0), corner(0, signs, 1), corner(0, signs, 2)});
                }
            }
        }
    }
    // The loops ignore the order of corners, which can be settled here because the box is convex
    // and holds the origin.
    return Outward(std::move(solid));
}

Solid Wedge() {
    Solid solid = Extrude({{-kHalf, -kHalf}, {kHalf, -kHalf}, {kHalf, kHalf}});
    for (Polygon& face : solid) {
        // A quarter turn about y, not a mirroring, so the faces still point outward. The tall side
        // at +x ends up at -z.
        for (Vec3& point : face) point = {point.z, point.y, -point.x};
    }
    return solid;
}

Solid Quad() {
    return {{{-kHalf, 0, -kHalf}, {-kHalf, 0, kHalf}, {kHalf, 0, kHalf}, {kHalf, 0, -kHalf}}};
}

Solid Extrude(const Outline& outline) {
    const Outline rim = CounterClockwise(outline);
    Solid solid;
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const Vec2 a = rim[i];
        const Vec2 b = rim[(i + 1) % rim.size()];
        solid.push_back({{a, -kHalf}, {b, -kHalf}, {b, kHalf}, {a, kHalf}});
    }
    for (float z : {-kHalf, kHalf}) {
        Fill(solid, rim, z < 0, [z](Vec2 point) { return Vec3(point, z); });
    }
    return solid;
}

// A full turn gets no caps, so the profile must reach radius 0 at its ends to be closed there.
// With 4 sides its edges stand at 45, 135, 225 and 315 degrees. An arc of 180 runs from -90 to 90.
Solid Spin(const Outline& profile, int sides, float arc) {
    const bool whole = arc >= 360;
    const auto at = [&](Vec2 point, int side) {
        // A whole turn has a face, and not an edge, toward +z.
        const float turns = whole ? (static_cast<float>(side % sides) + kHalf) / sides
                                  : (static_cast<float>(side) / sides - kHalf) * arc / 360;
        const float angle = turns * 2 * kPi;
        return Vec3(point.x * std::sin(angle), point.y, point.x * std::cos(angle));
    };

    Solid solid;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const Vec2 low = profile[i - 1];
        const Vec2 high = profile[i];
        for (int side = 0; side < sides; ++side) {
            solid.push_back({at(low, side), at(low, side + 1), at(high, side + 1), at(high, side)});
        }
    }
    if (whole) return solid;
    // A partial turn leaves two cuts, each filled as if the profile's last point were joined to
    // its first. They face opposite ways around the axis, so one is flipped.
    for (int side : {0, sides}) {
        Fill(solid, profile, side > 0, [&](Vec2 point) { return at(point, side); });
    }
    return solid;
}

// Gives `steps` + 1 points with both ends included, and needs at least one step: 0 to 90 in 3
// steps gives 0, 30, 60 and 90 degrees.
Outline Arc(Vec2 center, Vec2 radii, float from, float to, int steps) {
    Outline points;
    for (int i = 0; i <= steps; ++i) {
        const float angle = Lerp(from, to, static_cast<float>(i) / steps) * kRadiansPerDegree;
        points.push_back(center + radii * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

}  // namespace engine::shapes
