#pragma once

#include <string_view>

#include "mathlib/number.h"

namespace game::MathUtils {

class Range;
class RangeInt;

/// The remainder of a truncating division: it has the sign of `value`.
float CalculateModulus(float value, float modulator, bool* wasNegative = nullptr);
float CalculateModulusAbs(float value, float modulator, bool* wasNegative = nullptr);

// Each remainder works in place when `value` is a pointer.
void CalculateModulus(float* value, float modulator, bool* wasNegative = nullptr);
void CalculateModulusAbs(float* value, float modulator, bool* wasNegative = nullptr);
auto Modulus(auto value, float modulator, bool* wasNegative = nullptr) {
    return CalculateModulus(value, modulator, wasNegative);
}
auto ModulusAbs(auto value, float modulator, bool* wasNegative = nullptr) {
    return CalculateModulusAbs(value, modulator, wasNegative);
}
auto Modulus1(auto value, bool* wasNegative = nullptr) { return Modulus(value, 1, wasNegative); }
auto Modulus1Abs(auto value, bool* wasNegative = nullptr) {
    return ModulusAbs(value, 1, wasNegative);
}

/// Wraps into 0..`arrayLength - 1`. A length below 1 leaves the value as it is.
int Indexed(int value, int arrayLength);
int Indexed(int value, std::string_view charactersString);
/// Wraps into the range, whichever way round its ends are.
int Indexed(int value, int minIndex, int maxIndex);
int Indexed(int value, const RangeInt& range);
/// As `Indexed`, but a length below 1 gives 0.
int ToWithin(int index, int arrayLength);

/// Wraps into 0..`max`, both ends included: `max` and `-max` give `max`, while twice `max` gives 0.
/// A `max` of 0 or below leaves the value as it is.
float IndexedFloat(float value, float max);
float IndexedFloat(float value, float min, float max);
float IndexedFloat(float value, const Range& range);

// Where a value comes to rest that travels back and forth between the ends, as often as it takes.
int Rebounded(int value, int minIndex, int maxIndex);
int Rebounded(int value, int arrayLength);
int Rebounded(int value, const RangeInt& range);
float ReboundedFloat(float value, float min, float max);
float ReboundedFloat(float value, const Range& range);

/// Moves a range to 0..length and reports its former lower end in `valueShift`; `valueShiftFinal`
/// is always 0. False, with the ends untouched, when they are equal.
bool RangeShifted(float* min, float* max, float* valueShift, float* valueShiftFinal);

}  // namespace game::MathUtils
