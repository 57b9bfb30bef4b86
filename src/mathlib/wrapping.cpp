/*
 * Brings numbers back into a range in two ways: wrapping, which re-enters at the opposite end, and
 * bouncing, which turns back at the end that was crossed. The overloads for lengths, strings and
 * range objects pass their ends on to a more basic form. Integer wraps and bounces are computed in
 * 64 bits, and no state is kept between calls.
 */
#include "mathlib/wrapping.h"

#include <algorithm>
#include <cmath>

#include "mathlib/range.h"

namespace game::MathUtils {
namespace {

/// Holds the distance between any two ints.
using Wide = std::int64_t;

Wide Remainder(Wide value, Wide divider) { return value % divider; }
float Remainder(float value, float divider) { return std::fmod(value, divider); }

template <class T>
T Bounce(T value, T firstEnd, T secondEnd) {
    const auto [lower, upper] = std::minmax(firstEnd, secondEnd);
    // Equal ends would make the round trip 0, and an integer remainder by 0 is undefined.
    if (lower == upper) return lower;
    if (lower <= value && value <= upper) return value;
    const bool above = value > upper;
    // The path repeats after going there and back. For ends 0 and 3 and value 8, the round trip is
    // 6 and the overshoot 5; that is 1 short of a full trip, so the result lies 1 from the crossed
    // end, at 2.
    const T roundTrip = 2 * (upper - lower);
    const T over = Remainder(above ? value - upper : lower - value, roundTrip);
    const T fromCrossedEnd = std::min(over, roundTrip - over);
    return above ? upper - fromCrossedEnd : lower + fromCrossedEnd;
}

}  // namespace

float CalculateModulus(float value, float modulator, bool* wasNegative) {
    detail::Store(wasNegative, value < 0);
    return Remainder(value, modulator);
}

float CalculateModulusAbs(float value, float modulator, bool* wasNegative) {
    return Abs(CalculateModulus(value, modulator, wasNegative));
}

void CalculateModulus(float* value, float modulator, bool* wasNegative) {
    *value = CalculateModulus(*value, modulator, wasNegative);
}

void CalculateModulusAbs(float* value, float modulator, bool* wasNegative) {
    *value = CalculateModulusAbs(*value, modulator, wasNegative);
}

int Indexed(int value, int arrayLength) {
    return arrayLength < 1 ? value : Indexed(value, 0, arrayLength - 1);
}

int Indexed(int value, std::string_view charactersString) {
    return Indexed(value, static_cast<int>(charactersString.size()));
}

int Indexed(int value, int minIndex, int maxIndex) {
    const Wide lower = MinInt(minIndex, maxIndex);
    const Wide count = MaxInt(minIndex, maxIndex) - lower + 1;
    // `%` keeps the sign of its left side, so a value below the range needs one more `count`: for
    // 2..5 and value 1, the offset -1 becomes 3 and gives 5.
    const Wide offset = (value - lower) % count;
    return static_cast<int>(lower + (offset < 0 ? offset + count : offset));
}

int Indexed(int value, const RangeInt& range) { return Indexed(value, range.Min, range.Max); }

int ToWithin(int index, int arrayLength) {
    return arrayLength < 1 ? 0 : Indexed(index, arrayLength);
}

float IndexedFloat(float value, float max) {
    if (max <= 0 || IsWithin(value, max)) return value;
    const float rest = Remainder(value, max);
    return value < 0 ? max + rest : rest;
}

float IndexedFloat(float value, float min, float max) {
    // Without this, a length of 0 would hand the value back unchanged instead of putting it on the
    // only point there is.
    if (min == max) return min;
    const float lower = Min(min, max);
    return lower + IndexedFloat(value - lower, Distance(min, max));
}

float IndexedFloat(float value, const Range& range) {
    return IndexedFloat(value, range.Min, range.Max);
}

int Rebounded(int value, int minIndex, int maxIndex) {
    return static_cast<int>(Bounce<Wide>(value, minIndex, maxIndex));
}

int Rebounded(int value, int arrayLength) {
    return Rebounded(value, 0, detail::Difference(arrayLength, 1));
}

int Rebounded(int value, const RangeInt& range) { return Rebounded(value, range.Min, range.Max); }

float ReboundedFloat(float value, float min, float max) { return Bounce(value, min, max); }

float ReboundedFloat(float value, const Range& range) {
    return ReboundedFloat(value, range.Min, range.Max);
}

bool RangeShifted(float* min, float* max, float* valueShift, float* valueShiftFinal) {
    const bool hasLength = *min != *max;
    // The shift must be read before the ends are overwritten: 3 and 8 become 0 and 5, with a shift
    // of 3.
    detail::Store(valueShift, hasLength ? Min(*min, *max) : 0);
    detail::Store(valueShiftFinal, 0);
    if (hasLength) {
        *max = Distance(*min, *max);
        *min = 0;
    }
    return hasLength;
}

}  // namespace game::MathUtils
