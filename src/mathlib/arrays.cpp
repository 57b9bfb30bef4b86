#include "mathlib/arrays.h"

#include <algorithm>

namespace game::MathUtils {
namespace {

/// How many parts can give every entry a parameter of its own.
int UnsharedParts(int paramsLength, int entries, int parts) {
    if (paramsLength >= std::int64_t{entries} * parts) return parts;
    return paramsLength > parts ? paramsLength / entries : 0;
}

}  // namespace

bool ArrayContains(std::span<const IntPair> array, int queryIValue, int* returnJValue) {
    const auto match = std::ranges::find(array, queryIValue, &IntPair::x);
    detail::Store(returnJValue, match == array.end() ? kNoValue : match->y);
    return match != array.end();
}

std::vector<std::vector<int>> ToParamsIndices(int paramsLength, int entriesNeeded,
                                              int partsPerEntry) {
    if (entriesNeeded < 1) return {};
    const int unshared = UnsharedParts(paramsLength, entriesNeeded, partsPerEntry);
    std::vector<std::vector<int>> indices(entriesNeeded);
    int next = 0;
    for (int part = 0; part < partsPerEntry; ++part) {
        for (auto& entry : indices) entry.push_back(part < unshared ? next++ : next);
        if (part >= unshared) ++next;
    }
    return indices;
}

IntPair ToGridPair(int number, int rowWidth, bool startAtZero) {
    const int rowsAbove = number < 1 || rowWidth < 1 ? 0 : (number - 1) / rowWidth;
    const int shift = startAtZero ? 1 : 0;
    return {detail::Difference(number - rowsAbove * rowWidth, shift), rowsAbove + 1 - shift};
}

}  // namespace game::MathUtils
