#pragma once

#include <cmath>
#include <optional>
#include <utility>

#include "engine/support/math.h"
#include "mathlib/number.h"

namespace game::MathUtils {

constexpr float Min(float first, float second) { return first < second ? first : second; }
constexpr float Max(float first, float second) { return first > second ? first : second; }
constexpr int MinInt(int first, int second) { return first < second ? first : second; }
constexpr int MaxInt(int first, int second) { return first > second ? first : second; }

constexpr float Abs(float value) { return detail::Magnitude(value); }
/// The lowest int has no positive twin and comes back unchanged.
constexpr int AbsInt(int value) { return static_cast<int>(detail::Magnitude(value)); }
inline int AbsAsInt(float value) { return ToInt(Abs(value)); }

constexpr float Average(float first, float second) { return (first + second) * 0.5f; }
inline int AverageAsInt(float first, float second) { return ToInt(Average(first, second)); }
inline int AverageInt(int first, int second) { return AverageAsInt(first, second); }

// "Small" and "large" compare magnitudes. The pick keeps its sign; a tie goes to the second.
constexpr bool IsSmaller(float query, float against) { return Abs(query) < Abs(against); }
constexpr bool IsLarger(float query, float against) { return IsSmaller(against, query); }
constexpr bool IsSmallerInt(int query, int against) {
    return detail::Magnitude(query) < detail::Magnitude(against);
}
constexpr bool IsLargerInt(int query, int against) { return IsSmallerInt(against, query); }
constexpr float Smallest(float a, float b) { return IsSmaller(a, b) ? a : b; }
constexpr float Largest(float a, float b) { return IsLarger(a, b) ? a : b; }
constexpr int SmallestInt(int a, int b) { return IsSmallerInt(a, b) ? a : b; }
constexpr int LargestInt(int a, int b) { return IsLargerInt(a, b) ? a : b; }

constexpr float Sqrd(float value) { return value * value; }
inline float Sqrt(float value) { return std::sqrt(value); }
inline float Hypotenuse(float firstSide, float secondSide) {
    return Sqrt(Sqrd(firstSide) + Sqrd(secondSide));
}
inline float Hypotenuse(engine::Vec2 sides) { return Hypotenuse(sides.x, sides.y); }
inline int HypotenuseInt(int firstSide, int secondSide) {
    return ToInt(Hypotenuse(firstSide, secondSide));
}

/// Along one axis. Without `returnAbs` it is the signed `first - second`.
constexpr float Distance(float first, float second, bool returnAbs = true) {
    return returnAbs ? Abs(first - second) : first - second;
}
constexpr int DistanceInt(int first, int second) {
    return AbsInt(detail::Difference(first, second));
}
inline int DistanceAsInt(float first, float second) { return ToInt(Distance(first, second)); }

/// Between the vector's two components; this is not its length.
inline float Distance(engine::Vec2 pairOfValues) {
    return Distance(pairOfValues.x, pairOfValues.y);
}
inline int DistanceAsInt(engine::Vec2 pairOfValues) { return ToInt(Distance(pairOfValues)); }

// Loose coordinates of two points come axis by axis, not point by point.
inline float Distance(float firstX, float secondX, float firstY, float secondY) {
    return Hypotenuse(firstX - secondX, firstY - secondY);
}
inline int DistanceAsInt(float firstX, float secondX, float firstY, float secondY) {
    return ToInt(Distance(firstX, secondX, firstY, secondY));
}
/// Truncated to a whole number.
inline float DistanceInt(int firstX, int secondX, int firstY, int secondY) {
    return HypotenuseInt(DistanceInt(firstX, secondX), DistanceInt(firstY, secondY));
}
inline float Distance(float firstX, float secondX, float firstY, float secondY, float firstZ,
                      float secondZ) {
    return Hypotenuse(Distance(firstX, secondX, firstY, secondY), firstZ - secondZ);
}

inline float Distance(engine::Vec3 first, engine::Vec3 second) {
    return Distance(first.x, second.x, first.y, second.y, first.z, second.z);
}
inline float Distance(float firstX, float firstY, float firstZ, engine::Vec3 second) {
    return Distance(engine::Vec3{firstX, firstY, firstZ}, second);
}
inline float Distance(engine::Vec3 first, float secondX, float secondY, float secondZ) {
    return Distance(first, engine::Vec3{secondX, secondY, secondZ});
}

namespace detail {

// Tells a caller which way a value was clamped, in as much detail as it asked for.
constexpr void ReportClamp(bool /*below*/, bool /*above*/) {}
constexpr void ReportClamp(bool below, bool above, bool* wasWithin) {
    Store(wasWithin, !below && !above);
}
constexpr void ReportClamp(bool below, bool above, bool* wasBelow, bool* wasAbove) {
    Store(wasBelow, below);
    Store(wasAbove, above);
}

}  // namespace detail

/// The upper bound is tested first, so with reversed bounds every value above `max` gives `max`.
/// `reports` is nothing, `&wasWithin`, or `&wasBelowMin, &wasAboveMax`.
template <Number T>
constexpr T Clamp(T value, BoundFor<T> auto min, BoundFor<T> auto max, FlagOut auto... reports) {
    const bool above = value > max;
    const bool below = !above && value < min;
    detail::ReportClamp(below, above, reports...);
    return above ? T(max) : below ? T(min) : value;
}

/// In place.
template <Number T>
constexpr void Clamp(T* value, BoundFor<T> auto min, BoundFor<T> auto max) {
    *value = Clamp(*value, min, max);
}

/// Applies `max`, then `min`. An absent bound clamps nothing.
constexpr float Clamp(float value, std::optional<float> min, std::optional<float> max) {
    if (max && value > *max) value = *max;
    if (min && value < *min) value = *min;
    return value;
}

/// Every component to the same bounds.
template <glm::length_t kSize>
glm::vec<kSize, float> Clamp(glm::vec<kSize, float> value, float min, float max) {
    for (glm::length_t axis = 0; axis < kSize; ++axis) Clamp(&value[axis], min, max);
    return value;
}

/// Any form of `Clamp`, to 0..1.
constexpr auto Clamp01(auto value, FlagOut auto... reports) {
    return Clamp(value, 0, 1, reports...);
}
/// Any form of `Clamp`, to -1..1.
constexpr auto Clamp11(auto value, FlagOut auto... reports) {
    return Clamp(value, -1, 1, reports...);
}

/// The complement to 1, not the reciprocal.
constexpr float Inverse(float value) { return 1 - value; }
constexpr void Inverse(float* value) { *value = Inverse(*value); }
constexpr float InverseClamped(float value) { return Inverse(Clamp01(value)); }
constexpr void InverseClamped(float* value) { *value = InverseClamped(*value); }

constexpr int BoolTo01Int(bool value) { return value ? 1 : 0; }
constexpr int BoolTo11Int(bool value) { return value ? 1 : -1; }
constexpr float BoolTo01(bool value) { return BoolTo01Int(value); }
constexpr float BoolTo11(bool value) { return BoolTo11Int(value); }

constexpr void Switch(float* first, float* second) { std::swap(*first, *second); }
constexpr void SwitchInt(int* first, int* second) { std::swap(*first, *second); }

/// `weight` is clamped to 0..1.
constexpr float Lerp(float first, float second, float weight) {
    Clamp01(&weight);
    return weight * second + (1 - weight) * first;
}
inline int Lerp(int first, int second, float weight) {
    return ToInt(Lerp(float(first), float(second), weight));
}

/// Between two elements of an int or float array; `kNoValue` when it lacks either.
template <Array Values>
auto Lerp(const Values& array, int firstIndex, int secondIndex, float weight) {
    const bool hasBoth =
        std::size_t(firstIndex) < array.size() && std::size_t(secondIndex) < array.size();
    return hasBoth ? Lerp(array[firstIndex], array[secondIndex], weight) : kNoValue;
}

constexpr float FromNullable(std::optional<float> value, float valueIfNull) {
    return value.value_or(valueIfNull);
}
constexpr int FromNullableInt(std::optional<int> value, int valueIfNull) {
    return value.value_or(valueIfNull);
}

/// How far `value` lies above `median`; when `normalized`, in units of the way to `minOrMax`.
constexpr float ToDeviation(float value, float minOrMax, float median, bool normalized) {
    return normalized ? (value - median) / Distance(median, minOrMax) : value - median;
}

}  // namespace game::MathUtils
