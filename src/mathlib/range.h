#pragma once

#include <optional>
#include <string>

#include "mathlib/percent.h"
#include "mathlib/predicates.h"
#include "mathlib/wrapping.h"

namespace game::MathUtils {

/// Two ends, and the tests of a `T` against them that all range objects offer. The ends are never
/// put in order, and writing one directly updates nothing that a range derives from it.
template <Number T, class End = T>
class RangeEnds {
public:
    End Min{};
    End Max{};

    // `outs` is nothing, `&wasBelow`, `&overshoot` or both, as for `RangeTest`.
    bool HasWithin(T value, auto*... outs) const { return IsWithin(value, Min, Max, outs...); }
    bool HasNotWithin(T value, auto*... outs) const { return !HasWithin(value, outs...); }
    bool HasBetween(T value, auto*... outs) const { return IsBetween(value, Min, Max, outs...); }
    bool HasNotBetween(T value, auto*... outs) const { return !HasBetween(value, outs...); }
    bool Contains(T value, auto*... outs) const { return HasWithin(value, outs...); }
    bool ContainsNot(T value, auto*... outs) const { return HasNotWithin(value, outs...); }

    bool DoesBorder(T value) const { return MathUtils::DoesBorder(value, Min, Max); }
    bool DoesNotBorder(T value) const { return !DoesBorder(value); }
    T Clamped(T value) const { return Clamp(value, Min, Max); }

protected:
    ~RangeEnds() = default;
};

/// A range of floats.
class Range final : public RangeEnds<float> {
public:
    float Length = 0;

    explicit Range(float max) : Range(0, max) {}
    Range(float min, float max) { Set(min, max); }

    void InitializeRange(float min, float max) { Set(min, max); }
    void Set(float newMin, float newMax);
    void SetMin(float newMin) { Set(newMin, Max); }
    void SetMax(float newMax) { Set(Min, newMax); }
    void ShiftMin(float by) { SetMin(Min + by); }
    void ShiftMax(float by) { SetMax(Max + by); }
    void Shift(float by) { Set(Min + by, Max + by); }

    float Indexed(float value) const { return IndexedFloat(value, *this); }
    float Rebounded(float value) const { return ReboundedFloat(value, *this); }

    float ToPercent(float value, bool inverse = false) const {
        return MathUtils::ToPercent(value, Min, Max, inverse);
    }
    float ToPercent01(float value, bool inverse = false) const {
        return MathUtils::ToPercent01(value, Min, Max, inverse);
    }
    float FromPercent(float percent, bool inverse = false) const {
        return MathUtils::FromPercent(percent, Min, Max, inverse);
    }
    float FromPercent01(float percent, bool inverse = false) const {
        return MathUtils::FromPercent01(percent, Min, Max, inverse);
    }

    float Random() const;
    float Average() const { return MathUtils::Average(Min, Max); }
    float Distance() const { return MathUtils::Distance(Min, Max); }
    std::string ToString(bool includeLength = false) const;
};

/// A range of ints.
class RangeInt : public RangeEnds<int> {
public:
    int Length = 0;  ///< The distance between the ends; one more in index mode, where both count.

    RangeInt() = default;
    explicit RangeInt(int max, bool indexMode = false) : RangeInt(0, max, indexMode) {}
    RangeInt(int min, int max, bool indexMode = false) { InitializeIntRange(min, max, indexMode); }
    virtual ~RangeInt() = default;

    void InitializeIntRange(int min, int max, bool countsBothEnds);
    void SetMin(int newMin);
    void SetMax(int newMax);
    void SetMinMax(int newMin, int newMax);
    void ShiftMin(int by) { SetMin(detail::Sum(Min, by)); }
    void ShiftMax(int by) { SetMax(detail::Sum(Max, by)); }
    void ShiftMinMax(int by) { SetMinMax(detail::Sum(Min, by), detail::Sum(Max, by)); }

    // An end as a float, as first read or last written, until an operation above moves that end.
    float MinAsFloat() const { return *(minFloat = minFloat.value_or(Min)); }
    float MaxAsFloat() const { return *(maxFloat = maxFloat.value_or(Max)); }
    void SetMinAsFloat(float value) { minFloat = value; }
    void SetMaxAsFloat(float value) { maxFloat = value; }

    int Indexed(int value) const { return MathUtils::Indexed(value, *this); }
    int Rebounded(int value) const { return MathUtils::Rebounded(value, *this); }

    /// Moves a value and wraps it. Wrapping leaves an end where it is, so a step may land on one
    /// whether or not it is `inclusive`.
    int Shifted(int intToShift, int shiftAmnt, bool /*inclusive*/) const {
        return Indexed(detail::Sum(intToShift, shiftAmnt));
    }
    int GetAppendedWithin(int value) const { return Shifted(value, 1, true); }
    int GetDescendedWithin(int value) const { return Shifted(value, -1, true); }
    int GetAppendedBetween(int value) const { return Shifted(value, 1, false); }
    int GetDescendedBetween(int value) const { return Shifted(value, -1, false); }

    float ToPercent(float value, bool inverse = false) const {
        return MathUtils::ToPercent(value, Min, Max, inverse);
    }
    float FromPercent(float percent, bool inverse = false) const {
        return FromPercentInt(percent, Min, Max, inverse);
    }

    /// Draws `Max` less often than the other values: see `Randomizer::GetRandomInt`.
    int Random() const;
    int GetRandomWithin() const { return Random(); }
    virtual std::string ToString() const;

private:
    void CalculateLength();

    bool indexMode = false;
    mutable std::optional<float> minFloat;
    mutable std::optional<float> maxFloat;
};

/// A position in an array that wraps around when it is stepped.
class Index final : public RangeInt {
public:
    int Value = 0;
    /// False for fewer than two positions from 0, and for negative or reversed ends.
    bool IsValid = false;

    explicit Index(int arrayLength, int startAt = 0)
        : Index(0, detail::Difference(arrayLength, 1), startAt) {}
    explicit Index(const Array auto& array, int startAt = 0)
        : Index(static_cast<int>(array.size()), startAt) {}
    Index(int minIndex, int maxIndex, int startAt) { InitializeIndex(minIndex, maxIndex, startAt); }

    void InitializeIndex(int min, int max, int startAt);
    bool IsntValid() const { return !IsValid; }

    // An index that is not valid does not step, and answers false or `kNoValue`.
    bool ShiftIndex(int by);
    bool Append(int by = 1) { return ShiftIndex(by); }
    bool Descend(int by = 1) { return ShiftIndex(detail::Difference(0, by)); }
    int ShiftedIndex(int by) { return ShiftIndex(by) ? Value : kNoValue; }
    int GetAppended(int by = 1) { return ShiftedIndex(by); }
    int GetDescended(int by = 1) { return Descend(by) ? Value : kNoValue; }
    int GetNext() { return GetAppended(); }
    int GetPrevious() { return GetDescended(); }

    /// False when `to` had to be wrapped, or is absent, which changes nothing.
    bool Set(std::optional<int> to);
    bool Set(const Index& to) { return Set(to.Value); }
    void Reset() { Set(startingValue); }

    std::string ToString() const override { return std::to_string(Value); }

private:
    int startingValue = 0;
};

}  // namespace game::MathUtils
