/*
 * Handles a float range whose ends may each be absent. `Set`, the shifts and `AlterBy` finish in
 * `CalculateLength`, which refreshes the length and the presence flags, while the measurements and
 * the random draw answer `kNoValue` unless the range is closed.
 */
#include "mathlib/range_nullable.h"

#include "mathlib/number_text.h"
#include "mathlib/randomizer.h"

namespace game::MathUtils {
namespace {

// Moves an end of 3 by 2 to 5, or to 1 when reversed. An absent end stays absent unless
// `shiftNull` is set.
void Alter(RangeNullable::End& end, float amount, bool shiftNull, bool reverseShift) {
    if (end) {
        *end += reverseShift ? -amount : amount;
    } else if (shiftNull) {
        end = amount;
    }
}

}  // namespace

// Two present ends are put in order, so 5 and 2 become 2 to 5, whereas `Set` keeps them as passed.
void RangeNullable::InitializeRange(End min, End max) {
    if (min && max && *min > *max) min.swap(max);
    Set(min, max);
}

void RangeNullable::Set(End newMin, End newMax) {
    Min = newMin;
    Max = newMax;
    CalculateLength();
}

void RangeNullable::ShiftMin(float amount, bool shiftNull) {
    AlterMinBy(amount, shiftNull, false);
    CalculateLength();
}

void RangeNullable::ShiftMax(float amount, bool shiftNull) {
    AlterMaxBy(amount, shiftNull, false);
    CalculateLength();
}

float RangeNullable::ToPercent(float value, bool inverse) const {
    return IsClosed() ? MathUtils::ToPercent(value, *Min, *Max, inverse) : kNoValue;
}

float RangeNullable::FromPercent(float percent, bool inverse) const {
    return IsClosed() ? MathUtils::FromPercent(percent, *Min, *Max, inverse) : kNoValue;
}

float RangeNullable::Random() const {
    return IsClosed() ? Randomizer::GetRandom(*Min, *Max) : kNoValue;
}

float RangeNullable::Average() const {
    return IsClosed() ? MathUtils::Average(*Min, *Max) : kNoValue;
}

float RangeNullable::Distance() const {
    return IsClosed() ? MathUtils::Distance(*Min, *Max) : kNoValue;
}

std::string RangeNullable::ToString(bool includeLength) const {
    constexpr std::string_view kOpen = "Null";
    if (HasNoValues) return std::string(kOpen);
    const std::string ends =
        StringFromNullable(Min, kOpen) + " to " + StringFromNullable(Max, kOpen);
    return includeLength && Length ? ends + ", length: " + NumberText(*Length) : ends;
}

// `HasNotValues` means that at least one end is absent, `HasNoValues` that both are. With `Min`
// alone, the first is true, the second false and `Length` absent.
void RangeNullable::CalculateLength() {
    HasValues = Min && Max;
    HasAValue = Min || Max;
    HasNotValues = !HasValues;
    HasNoValues = !HasAValue;
    Length = HasValues ? End(Distance()) : std::nullopt;
}

// Leaves the length and flags as they were, so the caller must run `CalculateLength` afterwards.
void RangeNullable::AlterMinBy(float amount, bool shiftNull, bool reverseShift) {
    Alter(Min, amount, shiftNull, reverseShift);
}

void RangeNullable::AlterMaxBy(float amount, bool shiftNull, bool reverseShift) {
    Alter(Max, amount, shiftNull, reverseShift);
}

// Recomputes once, after both ends have moved. Amounts of 1 with only the minimum reversed widen 2
// to 5 into 1 to 6.
void RangeNullable::AlterBy(float minsAmount, float maxsAmount, bool shiftNull,
                            bool reverseShiftMin, bool reverseShiftMax) {
    AlterMinBy(minsAmount, shiftNull, reverseShiftMin);
    AlterMaxBy(maxsAmount, shiftNull, reverseShiftMax);
    CalculateLength();
}

}  // namespace game::MathUtils
