/*
 * Keeps what the ranges derive from their ends in step with them: the setters here recompute
 * `Length`, and the integer ones also drop the cached float of the end they move. `Index` wraps
 * each position it stores into such a range.
 */
#include "mathlib/range.h"

#include <fmt/format.h>

#include "mathlib/number_text.h"
#include "mathlib/randomizer.h"

namespace game::MathUtils {

void Range::Set(float newMin, float newMax) {
    Min = newMin;
    Max = newMax;
    Length = Distance();
}

float Range::Random() const { return Randomizer::GetRandom(Min, Max); }

std::string Range::ToString(bool includeLength) const {
    const std::string ends = fmt::format("Range: {} to {}", NumberText(Min), NumberText(Max));
    return includeLength ? ends + ", length: " + NumberText(Length) : ends;
}

// The mode goes in first because `SetMinMax` computes `Length` from it: 0 to 4 gives 5 when both
// ends count, otherwise 4.
void RangeInt::InitializeIntRange(int min, int max, bool countsBothEnds) {
    indexMode = countsBothEnds;
    SetMinMax(min, max);
}

void RangeInt::SetMin(int newMin) {
    Min = newMin;
    minFloat.reset();
    CalculateLength();
}

void RangeInt::SetMax(int newMax) {
    Max = newMax;
    maxFloat.reset();
    CalculateLength();
}

void RangeInt::SetMinMax(int newMin, int newMax) {
    SetMin(newMin);
    SetMax(newMax);
}

void RangeInt::CalculateLength() {
    Length = detail::Sum(DistanceInt(Max, Min), BoolTo01Int(indexMode));
}

int RangeInt::Random() const { return Randomizer::GetRandomInt(Min, Max); }

std::string RangeInt::ToString() const {
    return fmt::format("Range: {} to {}, length: {}", Min, Max, Length);
}

// The ends must be in place before `Reset`, which wraps the starting value into them.
void Index::InitializeIndex(int min, int max, int startAt) {
    InitializeIntRange(min, max, true);
    IsValid = min >= 0 && max > 0 && max >= min;
    startingValue = startAt;
    Reset();
}

bool Index::ShiftIndex(int by) {
    if (IsValid) Value = Shifted(Value, by, true);
    return IsValid;
}

// `Value` takes the wrapped position even when a present `to` is answered with false.
bool Index::Set(std::optional<int> to) {
    if (!to) return false;
    Value = Indexed(*to);
    return HasWithin(*to);
}

}  // namespace game::MathUtils
