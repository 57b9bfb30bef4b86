#pragma once

#include <span>
#include <vector>

#include "mathlib/int_tuples.h"
#include "mathlib/number.h"

namespace game::MathUtils {

constexpr int GetLength(const Array auto& array) { return static_cast<int>(array.size()); }

/// The same place counted from the other end of `max` elements.
constexpr int Reversed(int index, int max) {
    return detail::Difference(detail::Difference(max, 1), index);
}

inline std::vector<int> Flipped(std::span<const int> array) {
    return {array.rbegin(), array.rend()};
}

template <Array Values>
constexpr bool ArrayContains(const Values& array, const typename Values::value_type& queryValue) {
    for (const auto& element : array) {
        if (element == queryValue) return true;
    }
    return false;
}

/// Searches the pairs by x. `returnJValue` is the y of the first match, or `kNoValue`.
bool ArrayContains(std::span<const IntPair> array, int queryIValue, int* returnJValue = nullptr);

constexpr bool ArrayContainsNot(const auto&... arguments) { return !ArrayContains(arguments...); }

/// Spreads a flat list of parameters over entries of several parts, giving the parameter's index
/// for each `[entry][part]`. As many leading parts as the list affords have a parameter for each
/// entry; each later part has one that all entries share. An index may lie past the end of a short
/// list. A negative size counts as 0.
std::vector<std::vector<int>> ToParamsIndices(int paramsLength, int entriesNeeded,
                                              int partsPerEntry);

/// Where cell `number` lies in a grid numbered from 1, row by row: x is its place in the row and y
/// the row, both from 1 unless `startAtZero`. Numbers below 1, and all numbers when `rowWidth` is
/// below 1, stay in the first row.
IntPair ToGridPair(int number, int rowWidth, bool startAtZero = false);

inline engine::Vec2 ToGridVector(int number, int rowWidth, bool startAtZero = false) {
    return ToGridPair(number, rowWidth, startAtZero).ToVector();
}
inline void ToGrid(int number, int rowWidth, bool startAtZero, engine::Vec2* gridPos) {
    detail::Store(gridPos, ToGridVector(number, rowWidth, startAtZero));
}
template <Number T>
void ToGrid(int number, int rowWidth, bool startAtZero, T* rowPos, T* colPos) {
    const IntPair place = ToGridPair(number, rowWidth, startAtZero);
    detail::Store(rowPos, place.x);
    detail::Store(colPos, place.y);
}
void ToGrid(int number, int rowWidth, auto*... outs) { ToGrid(number, rowWidth, false, outs...); }

}  // namespace game::MathUtils
