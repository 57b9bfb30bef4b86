#pragma once

#include <concepts>
#include <cstdint>

#include "engine/support/math.h"

namespace game::MathUtils {

/// The two value types of the library.
template <class T>
concept Number = std::same_as<T, int> || std::same_as<T, float>;

/// A bound for a `T`: an int suits both types, but a float is never cut down to suit an int.
template <class Bound, class T>
concept BoundFor = std::same_as<Bound, T> || std::same_as<Bound, int>;

/// Where to store a yes-or-no report.
template <class T>
concept FlagOut = std::same_as<T, bool*>;

/// A container with a size and numbered elements.
template <class T>
concept Array = requires(const T& array) {
    array.size();
    array[0];
};

/// What a query answers when it has no data to answer from.
inline constexpr int kNoValue = -1;

using engine::ToInt;

namespace detail {

// Int arithmetic that wraps on overflow, with float twins for the templates that serve both.
constexpr int Sum(int a, int b) { return static_cast<int>(unsigned(a) + unsigned(b)); }
constexpr int Difference(int a, int b) { return static_cast<int>(unsigned(a) - unsigned(b)); }
constexpr int Product(int a, int b) { return static_cast<int>(unsigned(a) * unsigned(b)); }
constexpr float Sum(float a, float b) { return a + b; }
constexpr float Difference(float a, float b) { return a - b; }

/// The absolute value, in a type that also holds that of the lowest int.
constexpr std::int64_t Magnitude(int value) { return value < 0 ? -std::int64_t{value} : value; }
constexpr float Magnitude(float value) { return value <= 0 ? 0 - value : value; }

/// Fills an optional output.
template <class T, class Value>
constexpr void Store(T* out, Value value) {
    if (out) *out = static_cast<T>(value);
}

}  // namespace detail
}  // namespace game::MathUtils
