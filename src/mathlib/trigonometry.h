#pragma once

#include <cmath>

#include "engine/support/math.h"

namespace game::MathUtils {

inline constexpr float Pi = 3.1415927f;
inline constexpr float TwoPi = 2 * Pi;
inline constexpr float HalfPi = Pi / 2;

constexpr float ToRadians(float degrees) { return degrees * Pi / 180; }
constexpr float ToDegrees(float radians) { return radians * 180 / Pi; }

inline float Sin(float radians) { return std::sin(radians); }
inline float Cos(float radians) { return std::cos(radians); }
inline float Tan(float radians) { return std::tan(radians); }
inline float SinFromDegrees(float degrees) { return Sin(ToRadians(degrees)); }
inline float CosFromDegrees(float degrees) { return Cos(ToRadians(degrees)); }
inline float TanFromDegrees(float degrees) { return Tan(ToRadians(degrees)); }

// The inverse functions take two sides of a right triangle, or their ratio alone.
inline float ArcSin(float opposite, float hypotenuse = 1) {
    return std::asin(opposite / hypotenuse);
}
inline float ArcCos(float adjacent, float hypotenuse = 1) {
    return std::acos(adjacent / hypotenuse);
}
/// Only the ratio counts: the signs of the two sides do not choose a quadrant.
inline float ArcTan(float opposite, float adjacent = 1) { return std::atan(opposite / adjacent); }
inline float ArcSinInDegrees(float opposite, float hypotenuse = 1) {
    return ToDegrees(ArcSin(opposite, hypotenuse));
}
inline float ArcCosInDegrees(float adjacent, float hypotenuse = 1) {
    return ToDegrees(ArcCos(adjacent, hypotenuse));
}
inline float ArcTanInDegrees(float opposite, float adjacent = 1) {
    return ToDegrees(ArcTan(opposite, adjacent));
}

/// A point of the ellipse around the origin; angle 0 lies on +x.
inline engine::Vec2 FromEliptical(float radians, float xRadius, float yRadius) {
    return {Cos(radians) * xRadius, Sin(radians) * yRadius};
}
inline engine::Vec2 FromEliptical(float radians, engine::Vec2 radii) {
    return FromEliptical(radians, radii.x, radii.y);
}
inline engine::Vec2 FromPollar(float radians, float radius) {
    return FromEliptical(radians, radius, radius);
}
inline engine::Vec2 FromCircular(float radians, float radius) {
    return FromPollar(radians, radius);
}
inline engine::Vec2 FromCircular(float radians, float xRadius, float yRadius) {
    return FromEliptical(radians, xRadius, yRadius);
}
inline engine::Vec2 FromCircular(float radians, engine::Vec2 radii) {
    return FromEliptical(radians, radii);
}

/// A point of the ellipse shifted along x so that angle 0 lies at the origin.
inline engine::Vec2 FromCurvedX(float radians, float xRadius, float yRadius) {
    return {(Cos(radians) - 1) * xRadius, Sin(radians) * yRadius};
}
inline engine::Vec2 FromCurvedX(float radians, float radius) {
    return FromCurvedX(radians, radius, radius);
}

/// Turns the shorter way round by at most `maxDelta` degrees. The result is not kept in 0..360.
float MoveTowardsAngle(float current, float target, float maxDelta);

/// The distance at which a frame of height 1 fills a view of `fieldOfView` degrees.
float ToZollyDistance(float fieldOfView);
/// How far a camera must back off to keep that frame filling the view as its angle changes.
float ToZollyDistance(float fieldOfView, float startingFieldOfView,
                      float multIfLesserThanStarting = 1, float multIfGreaterThanStarting = 1);

}  // namespace game::MathUtils
