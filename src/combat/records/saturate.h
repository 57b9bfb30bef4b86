#pragma once

#include <cstdint>
#include <limits>

namespace game {

/// The int nearest to `value`, but no lower than `least`.
constexpr int Saturate(std::int64_t value, int least = std::numeric_limits<int>::min()) {
    constexpr int kMost = std::numeric_limits<int>::max();
    return value < least ? least : value > kMost ? kMost : static_cast<int>(value);
}

/// Adds to `total` without overflow, and stops at `least`.
constexpr void Accumulate(int& total, int value, int least = std::numeric_limits<int>::min()) {
    total = Saturate(std::int64_t{total} + value, least);
}

}  // namespace game
