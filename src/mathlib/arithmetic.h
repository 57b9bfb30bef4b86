#pragma once

#include "mathlib/number.h"

namespace game::MathUtils {

inline float IntDivision(int value, int divider) { return float(value) / float(divider); }
inline float IntDivisionOf1(int divider) { return IntDivision(1, divider); }
/// With `inversed` the factor is `1 - multiplier`.
constexpr float IntMultiplication(int value, float multiplier, bool inversed = false) {
    return value * (inversed ? 1 - multiplier : multiplier);
}
inline int IntMultiplicationAsInt(int value, float multiplier, bool inversed = false) {
    return ToInt(IntMultiplication(value, multiplier, inversed));
}

/// Has the sign of `value`, and is `value` for a divider of 0. `resultSansRemainder` is the
/// `FlooredDivision` of the two, so for a negative quotient it does not match the remainder.
int RemainderInt(int value, int divider, int* resultSansRemainder = nullptr);

// How many whole times `smallerValue` fits in `largerValue`: negative when their signs differ, and
// 0 when `smallerValue` is. The remainder is never negative.
int MultiplesInt(int smallerValue, int largerValue, int* remainder = nullptr);
float MultiplesIntAsFloat(int smallerValue, int largerValue, int* remainder = nullptr);
float MultiplesIntAsFloat(int smallerValue, int largerValue, float* remainder);
float MultiplesAsFloat(float smallerValue, float largerValue, float* remainder = nullptr);
int Multiples(float smallerValue, float largerValue, int* remainder = nullptr);
bool HasEvenMultiples(float smallerValue, float largerValue, float* remainder = nullptr);
bool HasOddMultiples(float smallerValue, float largerValue, float* remainder = nullptr);

/// By repeated multiplication. Anything to the power of 0 is 1.
float Power(float value, int power);
/// A positive power is an int product, which wraps.
float PowerInt(int value, int power);
constexpr float Squared(float value) { return value * value; }
constexpr float SquaredInt(int value) { return detail::Product(value, value); }

}  // namespace game::MathUtils
