/*
 * Keeps small running records: a ranked list of floats and a value that steps through a range. The
 * list fills a fixed array by insertion, and its readers go through `Entries`, which exposes only
 * the filled slots. The stepper carries its value and direction from one call to the next.
 */
#include "mathlib/trackers.h"

#include <fmt/format.h>

#include "mathlib/number_text.h"

namespace game::MathUtils {

std::string IntFloat::ToString() const {
    return fmt::format("{}, {}", intValue, NumberText(floatValue));
}

// `Length` is declared before `sortedArray`, so it is already raised to at least 0 when it sizes
// the array.
IntFloatSort::IntFloatSort(int length) : Length(MaxInt(length, 0)), sortedArray(Length) {}

IntFloatSort::IntFloatSort(std::span<const float> orderedFloatValues)
    : IntFloatSort(static_cast<int>(orderedFloatValues.size())) {
    for (float value : orderedFloatValues) Add(value);
}

void IntFloatSort::Add(float nextFloat) {
    const int count = static_cast<int>(Entries().size());
    if (count == std::ssize(sortedArray)) return;
    int place = count;
    // The strict comparison leaves equal values in order of arrival: adding 5, 2, 5 ranks the
    // insertion numbers as 1, 0, 2.
    for (; place > 0 && sortedArray[place - 1].floatValue > nextFloat; --place) {
        sortedArray[place] = sortedArray[place - 1];
    }
    sortedArray[place] = IntFloat(count, nextFloat);
    LastIndex = count;
    IsEmpty = false;
}

void IntFloatSort::Clear() {
    // The old entries stay in the array, but `Entries` no longer reaches them.
    LastIndex = kNoValue;
    IsEmpty = true;
}

int IntFloatSort::operator[](int index) const {
    return ContainsIndex(index) ? sortedArray[index].intValue : kNoValue;
}

std::vector<int> IntFloatSort::GetAsArray() const {
    std::vector<int> numbers;
    for (const IntFloat& entry : Entries()) numbers.push_back(entry.intValue);
    return numbers;
}

std::string IntFloatSort::ToString(std::string_view elementSpacer) const {
    std::vector<std::string> texts;
    for (const IntFloat& entry : Entries()) texts.push_back(entry.ToString());
    return texts.empty() ? "Null" : fmt::format("{}", fmt::join(texts, elementSpacer));
}

std::span<const IntFloat> IntFloatSort::Entries() const {
    const int lastSlot = static_cast<int>(sortedArray.size()) - 1;
    // `LastIndex` is public, so it is clamped to keep the span within the array; `kNoValue` gives
    // an empty span.
    return std::span(sortedArray).first(Clamp(LastIndex, kNoValue, lastSlot) + 1);
}

void SteppedFloat::InitializeSteppedFloat(float stepSize, float minValue, float maxValue,
                                          bool reboundOffMax) {
    range.Set(minValue, maxValue);
    value = minValue;
    step = IsLarger(stepSize, range.Distance()) ? range.Indexed(stepSize) : stepSize;
    rebound = reboundOffMax;
}

float SteppedFloat::GetNext() {
    // The step comes first, so the first call after initializing does not return `minValue`
    // itself, unless the step is 0.
    value += step;
    if (range.Contains(value)) return value;
    if (rebound) {
        value = range.Rebounded(value);
        // The reversed step makes the following calls walk back from the end just hit.
        step = -step;
    } else {
        value = range.Indexed(value);
        if (range.DoesNotBorder(value)) value -= step;
    }
    return value;
}

}  // namespace game::MathUtils
