#pragma once

#include <optional>
#include <string>

#include "mathlib/range.h"

namespace game::MathUtils {

/// A range of floats that may be open at either end.
class RangeNullable final : public RangeEnds<float, std::optional<float>> {
public:
    using End = std::optional<float>;

    bool HasValues = false;  ///< Both ends are present.
    bool HasAValue = false;
    bool HasNotValues = true;
    bool HasNoValues = true;
    std::optional<float> Length;

    /// Optional ints convert.
    RangeNullable(End min, End max) { InitializeRange(min, max); }

    /// Puts the ends in order, which nothing else does.
    void InitializeRange(End min, End max);
    void Set(End newMin, End newMax);
    void SetMin(End newMin) { Set(newMin, Max); }
    void SetMax(End newMax) { Set(Min, newMax); }

    // An open end stays open, unless `shiftNull`: then it becomes the amount itself, whichever way
    // the operation moves that end.
    void ShiftMin(float amount, bool shiftNull = false);
    void ShiftMax(float amount, bool shiftNull = false);
    void Shift(float amount, bool shiftNull = false) { Shift(amount, amount, shiftNull); }
    void Compress(float amount, bool shiftNull = false) { Compress(amount, amount, shiftNull); }
    void Expand(float amount, bool shiftNull = false) { Expand(amount, amount, shiftNull); }
    void Shift(float minsAmount, Number auto maxsAmount, bool shiftNull = false) {
        AlterBy(minsAmount, maxsAmount, shiftNull, false, false);
    }
    void Compress(float minsAmount, Number auto maxsAmount, bool shiftNull = false) {
        AlterBy(minsAmount, maxsAmount, shiftNull, false, true);
    }
    void Expand(float minsAmount, Number auto maxsAmount, bool shiftNull = false) {
        AlterBy(minsAmount, maxsAmount, shiftNull, true, false);
    }

    // Each gives `kNoValue` while an end is open.
    float ToPercent(float value, bool inverse = false) const;
    float FromPercent(float percent, bool inverse = false) const;
    float Random() const;
    float Average() const;
    float Distance() const;

    std::string ToString(bool includeLength = false) const;

private:
    /// Also checks the ends themselves, which may have been written since the flag was.
    bool IsClosed() const { return HasValues && Min && Max; }
    void CalculateLength();
    void AlterMinBy(float amount, bool shiftNull, bool reverseShift);
    void AlterMaxBy(float amount, bool shiftNull, bool reverseShift);
    void AlterBy(float minsAmount, float maxsAmount, bool shiftNull, bool reverseShiftMin,
                 bool reverseShiftMax);
};

}  // namespace game::MathUtils
