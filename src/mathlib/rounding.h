#pragma once

#include "mathlib/number.h"

namespace game::MathUtils {

/// The library's one rounding rule, on which everything in this file is built. Rounding toward zero
/// truncates; rounding away from zero always adds a whole unit to the truncated magnitude, **even
/// to a whole number**. So `Ceiled(3)` is 4, `Ceiled(0)` is 1 and `Floored(-3)` is -4. The length
/// of the choosers' memory relies on it. There is no rounding to the nearest.
/// `remainder` is the fractional part of the magnitude.
float RoundedAsFloat(float value, bool roundDown, float* remainder = nullptr);

inline int RoundedToInt(float value, bool roundDown, float* remainder) {
    return ToInt(RoundedAsFloat(value, roundDown, remainder));
}
inline int Rounded(float value, bool roundDown) { return RoundedToInt(value, roundDown, nullptr); }
/// Not the usual floor: a negative whole number goes down too, -3 to -4.
inline int Floored(float value, float* remainder = nullptr) {
    return RoundedToInt(value, true, remainder);
}
/// Not the usual ceiling: zero and positive whole numbers go up too, 3 to 4.
inline int Ceiled(float value, float* remainder = nullptr) {
    return RoundedToInt(value, false, remainder);
}
inline float FlooredAsFloat(float value) { return Floored(value); }
inline float CeiledAsFloat(float value) { return Ceiled(value); }

// Halves by that rule: `HalfCeiled(4)` is 3 and `HalfFloored(-4)` is -3.
inline int HalfRounded(float value, bool roundDown) { return Rounded(value * 0.5f, roundDown); }
inline int HalfFloored(float value, float* remainder = nullptr) {
    return Floored(value * 0.5f, remainder);
}
inline int HalfCeiled(float value, float* difference = nullptr) {
    return Ceiled(value * 0.5f, difference);
}
inline int HalfCeiled(float value, bool roundDown, float* difference) {
    return RoundedToInt(value * 0.5f, roundDown, difference);
}
inline float HalfFlooredAsFloat(float value) { return HalfFloored(value); }
inline float HalfCeiledAsFloat(float value, bool roundDown = false) {
    return HalfRounded(value, roundDown);
}

/// Unlike the float forms, this halves an even number exactly.
inline int HalfIntRounded(int value, bool roundDown) {
    return value % 2 == 0 ? value / 2 : HalfRounded(value, roundDown);
}
inline int HalfIntFloored(int value) { return HalfIntRounded(value, true); }
inline int HalfIntCeiled(int value) { return HalfIntRounded(value, false); }

// Quotients and products by that rule, in float: `CeiledIntDivision(6, 3)` is 3.
inline int RoundedDivision(float value, float divider, bool roundDown) {
    return Rounded(value / divider, roundDown);
}
inline int FlooredDivision(float value, float divider) { return Floored(value / divider); }
inline int CeiledDivision(float value, float divider) { return Ceiled(value / divider); }
inline int RoundedIntDivision(int value, int divider, bool roundDown) {
    return RoundedDivision(value, divider, roundDown);
}
inline int FlooredIntDivision(int value, int divider) { return FlooredDivision(value, divider); }
inline int CeiledIntDivision(int value, int divider) { return CeiledDivision(value, divider); }
inline int RoundedMultiplication(float value, float multiplier, bool roundDown) {
    return Rounded(value * multiplier, roundDown);
}
inline int FlooredMultiplication(float value, float multiplier) {
    return Floored(value * multiplier);
}
inline int CeiledMultiplication(float value, float multiplier) {
    return Ceiled(value * multiplier);
}

}  // namespace game::MathUtils
