#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mathlib/range.h"

namespace game::MathUtils {

struct IntFloat {
    int intValue = 0;
    float floatValue = 0;

    IntFloat() = default;
    explicit IntFloat(int intValue, float floatValue = 0)
        : intValue(intValue), floatValue(floatValue) {}

    std::string ToString() const;
};

/// Ranks floats as they arrive, lowest first and the older first among equals. It answers with
/// insertion numbers: 0 for the first value added since the last `Clear`, then 1, and so on.
class IntFloatSort final {
public:
    int Length = 0;  ///< The capacity.
    int LastIndex = kNoValue;
    bool IsEmpty = true;

    /// A negative length counts as 0.
    explicit IntFloatSort(int length);
    explicit IntFloatSort(std::span<const float> orderedFloatValues);

    /// A full list ignores the value.
    void Add(float nextFloat);
    void Clear();

    bool ContainsIndex(int queryIndex) const { return IndexIsWithin(queryIndex, Entries()); }
    /// The insertion number at a rank, or `kNoValue`.
    int operator[](int index) const;
    std::vector<int> GetAsArray() const;
    std::string ToString(std::string_view elementSpacer = ", ") const;

private:
    std::span<const IntFloat> Entries() const;

    std::vector<IntFloat> sortedArray;
};

/// The highest value seen so far, or in `minMode` the lowest.
template <Number T>
class Running final {
public:
    T result = kNoValue;

    explicit Running(bool minMode = false) : minMode(minMode) {}

    void Add(T newValue) { CheckAgainst(newValue); }
    /// Adds the value and tells whether it set a new record.
    bool CheckAgainst(T checkValue) {
        const bool isRecord = firstValue || (minMode ? checkValue < result : checkValue > result);
        if (isRecord) result = checkValue;
        firstValue = false;
        return isRecord;
    }

private:
    bool minMode;
    bool firstValue = true;
};

using RunningFloat = Running<float>;
using RunningInt = Running<int>;

/// A value that walks through a range in fixed steps from `minValue`, and wraps or bounces at the
/// ends.
class SteppedFloat final {
public:
    static constexpr float defaultStepSize = 0.25f;

    float value = 0;
    Range range{0};
    float step = 0;
    bool rebound = false;

    explicit SteppedFloat(float stepSize = defaultStepSize, float minValue = 0, float maxValue = 1,
                          bool reboundOffMax = false) {
        InitializeSteppedFloat(stepSize, minValue, maxValue, reboundOffMax);
    }

    /// A step longer than the range is itself wrapped into the range.
    void InitializeSteppedFloat(float stepSize, float minValue, float maxValue, bool reboundOffMax);
    /// A wrap goes back one step, so that a step that divides the range restarts on its end. Any
    /// other step restarts short of that end, outside the range.
    float GetNext();
};

}  // namespace game::MathUtils
