#pragma once

#include <algorithm>
#include <vector>

namespace game {

/// Walks the positions of an array of any rank, the first index fastest.
class ArrayTraverse {
public:
    std::vector<int> Position;

    explicit ArrayTraverse(std::vector<int> dimensions)
        : Position(dimensions.size()), lengths(std::move(dimensions)) {}

    /// False, and no move, at the last position.
    bool Step() {
        for (std::size_t i = 0; i < Position.size(); ++i) {
            if (Position[i] + 1 >= lengths[i]) continue;
            ++Position[i];
            std::fill_n(Position.begin(), i, 0);
            return true;
        }
        return false;
    }

private:
    std::vector<int> lengths;
};

struct ArrayExtensions {
    /// Calls `action` with the indices of every element of an array with these dimensions.
    template <class F>
    static void ForEach(const std::vector<int>& dimensions, F action) {
        if (dimensions.empty() || std::ranges::min(dimensions) <= 0) return;
        ArrayTraverse walker(dimensions);
        do {
            action(walker.Position);
        } while (walker.Step());
    }
};

}  // namespace game
