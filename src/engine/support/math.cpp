/*
 * Implements the colour parsing, number conversions, angle arithmetic and rotations of the
 * engine's maths. Degenerate input mostly gets a fixed answer instead of NaN: directions too short
 * to measure become zero vectors, and the rotation builders turn those into the identity. Angles
 * are in degrees outside and radians only within the trigonometry, and Wrap underlies both the
 * heading difference and the Euler readings.
 */
#include "engine/support/math.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <string>

namespace engine {
namespace {

constexpr float kNoLength = 1e-5f;

// Names are lower case because the lookup lowers its input first. Each value starts with '#', so
// the recursive ParseColor call goes one level deep.
constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"black", "#000000"}, {"blue", "#0000ff"},    {"brown", "#a52a2a"},  {"clear", "#00000000"},
    {"cyan", "#00ffff"},  {"green", "#008000"},   {"grey", "#808080"},   {"lime", "#00ff00"},
    {"red", "#ff0000"},   {"magenta", "#ff00ff"}, {"orange", "#ffa500"}, {"purple", "#800080"},
    {"white", "#ffffff"}, {"yellow", "#ffff00"},
};

template <class Vector>
Vector Unit(Vector v) {
    const float length = Length(v);
    return length > kNoLength ? v / length : Vector{};
}

template <class Vector>
Vector Shorten(Vector v, float limit) {
    return Length(v) > limit ? Unit(v) * limit : v;
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#')) {
        std::string lower(text);
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const auto& [name, hex] : kColorNames) {
            if (name == lower) return ParseColor(hex);
        }
        return std::nullopt;
    }
    text.remove_prefix(1);
    // Up to four digits means one per channel, otherwise two. Five digits give width 2, match
    // neither 6 nor 8, and are refused.
    const std::size_t width = text.size() <= 4 ? 1 : 2;
    if (text.size() != 3 * width && text.size() != 4 * width) return std::nullopt;

    float channels[] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * width < text.size(); ++i) {
        const char* digits = text.data() + i * width;
        std::uint8_t value = 0;
        // Comparing the end pointer refuses a pair such as "1g", where parsing stops after one
        // digit.
        if (std::from_chars(digits, digits + width, value, 16).ptr != digits + width) {
            return std::nullopt;
        }
        // Both widths agree: "8" gives 8/15 and "88" gives 136/255, about 0.533 each.
        channels[i] = value / (width == 1 ? 15.f : 255.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

int ToInt(float value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // The clamp is done in double because float cannot hold the largest int: it would round up to
    // 2147483648 and overflow the cast.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(float value) { return ToInt(std::nearbyint(value)); }

float Wrap(float value, float length) {
    // Written as a negation so that a NaN length also gives 0.
    if (!(length > 0)) return 0;
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land exactly on the length: a tiny negative value wrapped to 360 becomes 360
    // itself, which is returned as 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float AngleDelta(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20.
    const float turn = Wrap(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
            Lerp(from.a, to.a, t)};
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Vec2 Normalized(Vec2 v) { return Unit(v); }
Vec3 Normalized(Vec3 v) { return Unit(v); }
Vec2 ClampLength(Vec2 v, float limit) { return Shorten(v, limit); }
Vec3 ClampLength(Vec3 v, float limit) { return Shorten(v, limit); }

float Approach(float from, float to, float step) {
    if (std::abs(to - from) <= step) return to;
    return to > from ? from + step : from - step;
}

Vec3 Approach(Vec3 from, Vec3 to, float step) {
    const float distance = Distance(from, to);
    if (distance <= step || distance == 0) return to;
    return from + (to - from) / distance * step;
}

float Angle(Vec2 a, Vec2 b) { return Angle(Vec3(a, 0), Vec3(b, 0)); }

float Angle(Vec3 a, Vec3 b) {
    if (a == Vec3{} || b == Vec3{}) return 0;
    // The arctangent needs no unit vectors and stays precise near 0 and 180, where an arccosine
    // would lose digits.
    return std::atan2(Length(glm::cross(a, b)), glm::dot(a, b)) * kDegreesPerRadian;
}

Quat AroundAxis(Vec3 axis, float degrees) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{} || degrees == 0 ? Quat{}
                                          : glm::angleAxis(degrees * kRadiansPerDegree, unit);
}

Quat FromEuler(Vec3 degrees) {
    // The rightmost factor acts first, which gives the order z, x, y.
    return AroundAxis(kUp, degrees.y) * AroundAxis(kRight, degrees.x) *
           AroundAxis(kForward, degrees.z);
}

Vec3 ToEuler(Quat rotation) {
    constexpr float kStraightUpOrDown = 1e-4f;
    // Rounding must not turn "no angle" into almost a full turn.
    constexpr float kRoundingNoise = 1e-4f;

    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    // This is the cosine of the pitch. Near zero, yaw and roll turn about the same line, so roll
    // stays 0 and the yaw read from the right axis carries both.
    const float level = std::hypot(forward.x, forward.z);
    Vec3 radians{std::atan2(-forward.y, level), std::atan2(-right.z, right.x), 0};
    if (level > kStraightUpOrDown) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, up.y);
    }
    const auto reading = [](float angle) {
        const float degrees = angle * kDegreesPerRadian;
        // Without this, -0.00001 would wrap to nearly 360.
        return std::abs(degrees) < kRoundingNoise ? 0 : Wrap(degrees, 360);
    };
    return {reading(radians.x), reading(radians.y), reading(radians.z)};
}

Quat Facing(Vec3 direction, Vec3 up) {
    const Vec3 forward = Normalized(direction);
    if (forward == Vec3{}) return {};
    Vec3 right = Normalized(glm::cross(up, forward));
    // When up gives no sideways direction, as when looking straight up, the x axis less its part
    // along forward serves instead. If forward itself lies along x, that vanishes too, and the
    // next line crosses the y axis with it.
    if (right == Vec3{}) right = Normalized(kRight - forward * forward.x);
    if (right == Vec3{}) right = glm::cross(kUp, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

}  // namespace engine
