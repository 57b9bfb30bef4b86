#pragma once

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>

// Space is left-handed: x right, y up, z forward. Angles are degrees, and a positive yaw turns +z
// toward +x. Vectors start at zero and rotations at the identity.

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;
inline constexpr float kDegreesPerRadian = 180 / kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// Each channel runs from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Each channel from 0 to 255.
    std::array<std::uint8_t, 4> bytes() const;
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a basic colour name such as "red".
std::optional<Color> ParseColor(std::string_view text);

struct Rect {
    Vec2 min, max;

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) / 2.f; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

inline std::array<std::uint8_t, 4> Color::bytes() const {
    const auto byte = [](float v) {
        return static_cast<std::uint8_t>(v > 0 ? Clamp01(v) * 255 + 0.5f : 0);
    };
    return {byte(r), byte(g), byte(b), byte(a)};
}

/// Truncates toward zero. A value beyond the range of int gives its nearest end, and NaN gives 0.
int ToInt(float value);
/// A value beyond the range of int gives its nearest end.
constexpr int Saturate(long long value) {
    return static_cast<int>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
}
constexpr int SaturatingAdd(int a, int b) { return Saturate(static_cast<long long>(a) + b); }
/// Rounds halves to the even neighbour.
int RoundToInt(float value);

/// Wraps `value` into [0, length); 0 when `length` is not positive.
float Wrap(float value, float length);
/// The shortest turn from one heading to another, in (-180, 180].
float AngleDelta(float from, float to);

// Every interpolation clamps `t` to 0..1.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
Color Lerp(Color from, Color to, float t);
Quat Slerp(Quat from, Quat to, float t);

inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }

/// Without its height.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

/// A vector too short to have a direction gives zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec2 ClampLength(Vec2 v, float limit);
Vec3 ClampLength(Vec3 v, float limit);

/// Steps toward `to` by at most `step`, and never past it.
float Approach(float from, float to, float step);
Vec3 Approach(Vec3 from, Vec3 to, float step);

/// The unsigned angle between two directions, 0..180; 0 when either is zero.
float Angle(Vec2 a, Vec2 b);
float Angle(Vec3 a, Vec3 b);

/// Euler angles apply z first, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle comes back in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AroundAxis(Vec3 axis, float degrees);
/// The rotation that points +z along `direction`; the identity when that is zero.
Quat Facing(Vec3 direction, Vec3 up = kUp);

}  // namespace engine
