#pragma once

#include <cmath>
#include <optional>
#include <utility>

#include "mathlib/number.h"

namespace game::MathUtils {

class Quad;
class Range;

/// A bound for a `T` that may be absent, leaving that side open.
template <class End, class T>
concept OpenEndFor = std::same_as<End, std::optional<T>> || std::same_as<End, std::nullopt_t>;

template <class End, class T>
concept EndFor = BoundFor<End, T> || OpenEndFor<End, T>;

namespace detail {

// The lower and upper end of a pair (`IntPair`, `engine::Vec2`) or of a range object.
template <class Pair>
constexpr auto EndsOf(const Pair& pair) -> decltype(std::make_pair(pair.x, pair.y)) {
    return {pair.x, pair.y};
}
template <class Object>
constexpr auto EndsOf(const Object& range) -> decltype(std::make_pair(range.Min, range.Max)) {
    return {range.Min, range.Max};
}

}  // namespace detail

template <class T>
concept HasEnds = requires(const T& range) {
    detail::EndsOf(range);
};

/// How far a value lies beyond the end at which it failed a test with this `result`; 0 for a pass.
template <Number T>
constexpr T GetOutsideBy(T value, EndFor<T> auto minimum, EndFor<T> auto maximum, bool result,
                         bool wasBelow) {
    if (result) return 0;
    return wasBelow ? detail::Difference(std::optional<T>(minimum).value_or(value), value)
                    : detail::Difference(value, std::optional<T>(maximum).value_or(value));
}

/// Tests an int or float against a range given as a maximum (from 0), two ends, a pair or a range
/// object. An absent end is not tested.
///
/// The range may be followed by `&wasBelow`, `&outsideBy` or both. Asking for either puts two plain
/// ends in order first, whereas without them nothing lies in a reversed range. `outsideBy` is
/// always measured from the ends as they were passed.
template <bool kEndsIncluded>
class RangeTest {
public:
    template <Number T, EndFor<T> Lower, EndFor<T> Upper, class... Outs>
    constexpr bool operator()(T value, Lower minimum, Upper maximum, Outs*... outs) const {
        std::optional<T> lower = minimum;
        std::optional<T> upper = maximum;
        if constexpr (sizeof...(Outs) > 0 && Number<Lower> && Number<Upper>) {
            if (*lower > *upper) std::swap(*lower, *upper);
        }
        const bool below = lower && !InOrder(*lower, value);
        const bool passed = !below && (!upper || InOrder(value, *upper));
        if constexpr (sizeof...(Outs) > 0) {
            const T outsideBy = GetOutsideBy(value, minimum, maximum, passed, below);
            (Report(outs, below, outsideBy), ...);
        }
        return passed;
    }
    template <Number T>
    constexpr bool operator()(T value, BoundFor<T> auto maximum) const {
        return (*this)(value, 0, maximum);
    }
    constexpr bool operator()(Number auto value, const HasEnds auto& range, auto*... outs) const {
        const auto [minimum, maximum] = detail::EndsOf(range);
        return (*this)(value, minimum, maximum, outs...);
    }

private:
    static constexpr bool InOrder(auto low, auto high) {
        return kEndsIncluded ? low <= high : low < high;
    }
    static constexpr void Report(bool* out, bool below, Number auto) { detail::Store(out, below); }
    template <Number T>
    static constexpr void Report(T* out, bool, T outsideBy) {
        detail::Store(out, outsideBy);
    }
};

/// Tests whether a value is exactly one of the ends. It takes the ranges that `RangeTest` takes.
struct BorderTest {
    template <Number T>
    constexpr bool operator()(T value, EndFor<T> auto minimum, EndFor<T> auto maximum) const {
        return std::optional<T>(minimum) == value || std::optional<T>(maximum) == value;
    }
    constexpr bool operator()(Number auto value, const HasEnds auto& range) const {
        const auto [minimum, maximum] = detail::EndsOf(range);
        return (*this)(value, minimum, maximum);
    }
};

/// The opposite answer to the same arguments, with the same outputs.
template <class Test>
struct Negated {
    Test test;
    constexpr bool operator()(const auto&... arguments) const { return !test(arguments...); }
};
template <class Test>
Negated(Test) -> Negated<Test>;

/// A test whose range is built in.
template <class Test>
struct Fixed {
    Test test;
    int minimum;
    int maximum;
    constexpr bool operator()(Number auto value, auto*... outs) const {
        return test(value, minimum, maximum, outs...);
    }
};
template <class Test>
Fixed(Test, int, int) -> Fixed<Test>;

inline constexpr RangeTest<true> IsWithin;    ///< Both ends included.
inline constexpr RangeTest<false> IsBetween;  ///< Both ends excluded.
inline constexpr BorderTest DoesBorder;
inline constexpr Negated IsNotWithin{IsWithin};
inline constexpr Negated IsNotBetween{IsBetween};
inline constexpr Negated DoesNotBorder{DoesBorder};

inline constexpr Fixed IsWithin01{IsWithin, 0, 1};
inline constexpr Fixed IsNotWithin01{IsNotWithin, 0, 1};
inline constexpr Fixed IsBetween01{IsBetween, 0, 1};
inline constexpr Fixed IsNotBetween01{IsNotBetween, 0, 1};
inline constexpr Fixed DoesBorder01{DoesBorder, 0, 1};
inline constexpr Fixed DoesNotBorder01{DoesNotBorder, 0, 1};

inline constexpr Fixed IsWithin11{IsWithin, -1, 1};
inline constexpr Fixed IsNotWithin11{IsNotWithin, -1, 1};
inline constexpr Fixed IsBetween11{IsBetween, -1, 1};
inline constexpr Fixed IsNotBetween11{IsNotBetween, -1, 1};
inline constexpr Fixed DoesBorder11{DoesBorder, -1, 1};
inline constexpr Fixed DoesNotBorder11{DoesNotBorder, -1, 1};

constexpr bool IndexIsWithin(int index, int arrayLength) {
    return index >= 0 && index < arrayLength;
}
constexpr bool IndexIsNotWithin(int index, int arrayLength) {
    return !IndexIsWithin(index, arrayLength);
}
constexpr bool IndexIsWithin(int index, const Array auto& array) {
    return IndexIsWithin(index, static_cast<int>(array.size()));
}
constexpr bool IndexIsNotWithin(int index, const Array auto& array) {
    return !IndexIsWithin(index, array);
}
// An index is neither within an absent array nor outside it.
constexpr bool IndexIsWithin(int index, const Array auto* array) {
    return array && IndexIsWithin(index, *array);
}
constexpr bool IndexIsNotWithin(int index, const Array auto* array) {
    return array && IndexIsNotWithin(index, *array);
}

/// Places a signed distance against a range on each side of zero, `rangeNeg` holding magnitudes.
///
/// | where the distance lies | result        | `distancePercent` |
/// |-------------------------|---------------|-------------------|
/// | beyond either range     | False         | 0                 |
/// | in `rangePos`           | True          | its place there   |
/// | in `rangeNeg`           | Special True  | its place there   |
/// | in the gap between them | Special False | 1                 |
Quad WithinRanges(float distanceSigned, const Range& rangePos, const Range& rangeNeg,
                  float* distancePercent);

constexpr bool IsEven(int value) { return value % 2 == 0; }
inline bool IsEven(float value) { return std::fmod(value, 2.0f) == 0; }
/// Whatever is not even, 2.5 included.
constexpr bool IsOdd(Number auto value) { return !IsEven(value); }

constexpr bool IsPositive(Number auto value) { return value > 0; }
constexpr bool IsNegative(Number auto value) { return value < 0; }
constexpr bool IsNotPositive(Number auto value) { return value <= 0; }
constexpr bool IsNotNegative(Number auto value) { return value >= 0; }

inline bool IsFractional(float value) { return std::fmod(value, 1.0f) != 0; }
inline bool IsntFractional(float value) { return !IsFractional(value); }
constexpr bool IsFractionOf1(float value) { return IsBetween11(value); }
constexpr bool IsntFractionOf1(float value) { return !IsFractionOf1(value); }

}  // namespace game::MathUtils
