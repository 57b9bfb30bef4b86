/*
 * Converts values to fractions of a range, fractions back to values, and values from one range
 * straight to another. The int and index forms reduce to the float formulas, with an index range
 * first turned into its lowest and highest index. Clamping forms limit the fraction, and integer
 * results are rounded last. Many overloads differ only in whether an argument is an int, a bool or
 * a `bool*`, so argument types decide which one runs.
 */
#pragma once

#include "mathlib/rounding.h"
#include "mathlib/values.h"

// A percent is a fraction here: 1 is the whole range. `inverse` counts it from the other end, and
// "01" in a name keeps it within 0..1. An index range runs from `minIndex`, or 0, to
// `arrayLength - 1`. `reports` is nothing, `&wasWithin01`, or `&wasBelow0, &wasAbove1`.

namespace game::MathUtils {

/// Equal ends divide by zero, giving infinity or NaN.
constexpr float ToPercent(float value, float minimum, float maximum, bool inverse = false) {
    // Ends in descending order work too: 4 in 5..1 is -1 / -4, or 0.25.
    const float percent = (value - minimum) / (maximum - minimum);
    return inverse ? Inverse(percent) : percent;
}
constexpr float ToPercentInt(int value, int minimum, int maximum, bool inverse = false) {
    // The ints become floats before any subtraction, so a wide range cannot wrap, though large
    // values may lose precision.
    return ToPercent(value, minimum, maximum, inverse);
}
constexpr float ToPercentIndex(int index, int arrayLength, int minIndex, bool inverse = false) {
    // A range with one index has equal ends: length 1 from 0 computes 0 / 0, which is NaN.
    return ToPercentInt(index, minIndex, detail::Difference(arrayLength, 1), inverse);
}
constexpr float ToPercentIndex(int index, int arrayLength, bool inverse = false) {
    // The literal 0 is an int and so selects the `minIndex` overload; a bool in third place
    // selects this one.
    return ToPercentIndex(index, arrayLength, 0, inverse);
}

/// The reports describe the percent before `inverse` is applied.
constexpr float ToPercent01(float value, float minimum, float maximum, bool inverse,
                            FlagOut auto... reports) {
    const bool reversed = minimum > maximum;
    // Puts the ends in order so that the two comparisons below hold. For 6 in 5..1 the ends become
    // 1 and 5, and `over` is true.
    if (reversed) Switch(&minimum, &maximum);
    const bool under = value < minimum;
    const bool over = value > maximum;
    // Undoes the swap for the reports: 6 in 5..1 has a raw percent of -0.25, so it is reported as
    // below 0 even though it exceeds both ends.
    detail::ReportClamp(reversed ? over : under, reversed ? under : over, reports...);
    // Swapping the ends already turns the direction around, so a reversed range with `inverse` is
    // back to ascending.
    const bool descending = inverse != reversed;
    // Returns before the division, so 7 in 5..5 gives 1.
    if (under || over) return BoolTo01(over != descending);
    return ToPercent(value, minimum, maximum, descending);
}
constexpr float ToPercent01(float value, float minimum, float maximum, FlagOut auto... reports) {
    // A `bool*` could also convert to `inverse`, but the exact match with `FlagOut` wins, so a
    // report in fourth place reaches this overload.
    return ToPercent01(value, minimum, maximum, false, reports...);
}

/// Unlike those of `ToPercent01`, the reports describe the percent after `inverse` is applied.
constexpr float ToPercentInt01(int value, int minimum, int maximum, bool inverse,
                               FlagOut auto... reports) {
    // Inverse comes before the clamp: 6 in 1..5 is 1.25, inverted to -0.25, and is reported as
    // below 0. `ToPercent01` gives the same 0 but reports it as above 1.
    return Clamp01(ToPercentInt(value, minimum, maximum, inverse), reports...);
}
constexpr float ToPercentInt01(int value, int minimum, int maximum, FlagOut auto... reports) {
    return ToPercentInt01(value, minimum, maximum, false, reports...);
}

/// `rest` is `[inverse] [, reports]`, as for `ToPercentInt01`.
constexpr float ToPercentIndex01(int index, int arrayLength, int minIndex, auto... rest) {
    // `rest` keeps its argument types, so `ToPercentInt01` can still tell an `inverse` flag from a
    // report pointer.
    return ToPercentInt01(index, minIndex, detail::Difference(arrayLength, 1), rest...);
}
constexpr float ToPercentIndex01(int index, int arrayLength, bool inverse,
                                 FlagOut auto... reports) {
    return ToPercentIndex01(index, arrayLength, 0, inverse, reports...);
}
constexpr float ToPercentIndex01(int index, int arrayLength, FlagOut auto... reports) {
    return ToPercentIndex01(index, arrayLength, 0, reports...);
}

constexpr float FromPercent(float percent, float minimum, float maximum, bool inverse = false) {
    // Not limited to the range: in 1..5, 0.25 gives 2, or 4 when inverted, and 1.5 gives 7.
    return (maximum - minimum) * (inverse ? Inverse(percent) : percent) + minimum;
}
constexpr float FromPercentInt(float percent, int minimum, int maximum, bool inverse = false) {
    return FromPercent(percent, minimum, maximum, inverse);
}
constexpr float FromPercentIndexAsFloat(float percent, int arrayLength, int minIndex,
                                        bool inverse = false) {
    // A length of 5 from 0 spans 0..4, so 0.5 lands on 2.
    return FromPercentInt(percent, minIndex, detail::Difference(arrayLength, 1), inverse);
}
constexpr float FromPercentIndexAsFloat(float percent, int arrayLength, bool inverse = false) {
    return FromPercentIndexAsFloat(percent, arrayLength, 0, inverse);
}

// The int results follow `RoundedAsFloat`, so a "Ceiled" percent of 1 is one past the range's top.
inline int FromPercentIntRounded(float percent, int minimum, int maximum, bool inverse,
                                 bool roundDown) {
    return Rounded(FromPercentInt(percent, minimum, maximum, inverse), roundDown);
}
inline int FromPercentIntRounded(float percent, int minimum, int maximum, bool roundDown) {
    // With four arguments the last bool is `roundDown`; passing `inverse` takes the five-argument
    // form.
    return FromPercentIntRounded(percent, minimum, maximum, false, roundDown);
}
inline int FromPercentIndexRounded(float percent, int arrayLength, int minIndex, bool inverse,
                                   bool roundDown) {
    return Rounded(FromPercentIndexAsFloat(percent, arrayLength, minIndex, inverse), roundDown);
}
int FromPercentIndexRounded(float percent, int arrayLength, auto minIndexOrInverse,
                            bool roundDown) {
    // The third argument is forwarded in its own type: an int is taken as `minIndex`, a bool as
    // `inverse`. Giving that parameter a fixed type would lose the choice.
    return Rounded(FromPercentIndexAsFloat(percent, arrayLength, minIndexOrInverse), roundDown);
}
inline int FromPercentIndexRounded(float percent, int arrayLength, bool roundDown) {
    return FromPercentIndexRounded(percent, arrayLength, 0, roundDown);
}

// `range` is `minimum, maximum [, inverse]` or `arrayLength [, minIndex] [, inverse]`.
int FromPercentIntFloored(float percent, auto... range) {
    // The pack goes on unchanged, so `FromPercentInt` supplies the default for `inverse` when it
    // is left out.
    return Floored(FromPercentInt(percent, range...));
}
int FromPercentIntCeiled(float percent, auto... range) {
    return Ceiled(FromPercentInt(percent, range...));
}
int FromPercentIndexFloored(float percent, auto... range) {
    return Floored(FromPercentIndexAsFloat(percent, range...));
}
int FromPercentIndexCeiled(float percent, auto... range) {
    return Ceiled(FromPercentIndexAsFloat(percent, range...));
}
int FromPercentIndex(float percent, auto... range) {
    // Rounding down means the last index needs a full percent: for length 4, 0.99 is 2.97 and
    // gives 2, while 1 gives 3.
    return FromPercentIndexFloored(percent, range...);
}

// Each takes the arguments of its namesake without "01".
float FromPercent01(float percent, auto... rest) { return FromPercent(Clamp01(percent), rest...); }
float FromPercentInt01(float percent, auto... rest) {
    // The percent is clamped as given, before any `inverse` in `rest` is applied; 1.5 in 1..5
    // gives 5, or 1 when inverted.
    return FromPercentInt(Clamp01(percent), rest...);
}
int FromPercentInt01Floored(float percent, auto... rest) {
    return FromPercentIntFloored(Clamp01(percent), rest...);
}
int FromPercentInt01Ceiled(float percent, auto... rest) {
    return FromPercentIntCeiled(Clamp01(percent), rest...);
}
int FromPercentInt01Rounded(float percent, auto... rest) {
    return FromPercentIntRounded(Clamp01(percent), rest...);
}
int FromPercentIndex01(float percent, auto... rest) {
    // With a length of at least 1 and no `minIndex`, the clamp keeps the result within 0..length -
    // 1.
    return FromPercentIndex(Clamp01(percent), rest...);
}
float FromPercentIndex01AsFloat(float percent, auto... rest) {
    return FromPercentIndexAsFloat(Clamp01(percent), rest...);
}
int FromPercentIndex01Floored(float percent, auto... rest) {
    return FromPercentIndexFloored(Clamp01(percent), rest...);
}
int FromPercentIndex01Ceiled(float percent, auto... rest) {
    // The clamp bounds the percent, not the result: 1 over a length of 4 still gives 4, one past
    // the last index.
    return FromPercentIndexCeiled(Clamp01(percent), rest...);
}
int FromPercentIndex01Rounded(float percent, auto... rest) {
    return FromPercentIndexRounded(Clamp01(percent), rest...);
}

/// Carries a value from one range to the same place in another.
constexpr float ThroughPercent(float value, float minValue, float maxValue, float minResult,
                               float maxResult, bool inverse = false, bool clamp01 = false) {
    // `inverse` is applied on the way in and not again on the way out, so it flips once. Carrying
    // 2 from 1..5 to 10..20 gives 12.5, or 17.5 when inverted.
    const float percent = ToPercent(value, minValue, maxValue, inverse);
    // Without the clamp, a value outside its range lands equally far outside the result range, in
    // proportion.
    return FromPercent(clamp01 ? Clamp01(percent) : percent, minResult, maxResult);
}
constexpr float ThroughPercent01(float value, float minValue, float maxValue, float minResult,
                                 float maxResult, bool inverse = false) {
    return ThroughPercent(value, minValue, maxValue, minResult, maxResult, inverse, true);
}
constexpr float ThroughPercentInt(int value, int minValue, int maxValue, int minResult,
                                  int maxResult, bool inverse = false, bool clamp01 = false) {
    return ThroughPercent(value, minValue, maxValue, minResult, maxResult, inverse, clamp01);
}
constexpr float ThroughPercentInt01(int value, int minValue, int maxValue, int minResult,
                                    int maxResult, bool inverse = false) {
    return ThroughPercentInt(value, minValue, maxValue, minResult, maxResult, inverse, true);
}
inline int ThroughPercentIndex(int index, int arrayLength, int minIndex, int arrayLengthResult,
                               int minIndexResult, bool inverse = false, bool clamp01 = false) {
    const float percent = ToPercentIndex(index, arrayLength, minIndex, inverse);
    // The result is floored, so several indexes may share one: from length 5 to length 3, index 1
    // gives 0.5 and lands on 0, while index 3 gives 1.5 and lands on 1.
    return FromPercentIndex(clamp01 ? Clamp01(percent) : percent, arrayLengthResult,
                            minIndexResult);
}
inline int ThroughPercentIndex(int index, int arrayLength, int arrayLengthResult,
                               bool inverse = false, bool clamp01 = false) {
    // Seven arguments can only match the overload with minimum indexes, so this does not call
    // itself.
    return ThroughPercentIndex(index, arrayLength, 0, arrayLengthResult, 0, inverse, clamp01);
}
inline int ThroughPercentIndex01(int index, int arrayLength, int minIndex, int arrayLengthResult,
                                 int minIndexResult, bool inverse = false) {
    return ThroughPercentIndex(index, arrayLength, minIndex, arrayLengthResult, minIndexResult,
                               inverse, true);
}
inline int ThroughPercentIndex01(int index, int arrayLength, int arrayLengthResult,
                                 bool inverse = false) {
    // The two trailing bools select the overload without minimum indexes; ints there would be read
    // as `arrayLengthResult` and `minIndexResult`.
    return ThroughPercentIndex(index, arrayLength, arrayLengthResult, inverse, true);
}

/// A fraction as hundredths, by `Floored`: 0.5 is 50, but -0.5 is -51.
inline int ToPercentageInt(float percent) { return FlooredMultiplication(percent, 100); }
// The float divisor keeps the fraction: 50 gives 0.5, where an int division would give 0. The
// result is not clamped, so 150 gives 1.5.
constexpr float FromPercentageInt(int percentage) { return percentage / 100.0f; }

}  // namespace game::MathUtils
