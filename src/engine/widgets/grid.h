#pragma once

#include "engine/widgets/widget.h"

namespace engine {

/// Puts its active child widgets into equal cells, row by row from the top left.
class Grid final : public Widget {
public:
    Vec2 cellSize{100};
    Vec2 spacing;
    Vec2 padding;
    int columns = 0;         ///< 0 for as many as fit.
    bool singleRow = false;  ///< However many cells there are.
    bool centered = false;   ///< Keeps the block of cells in the middle instead.
    bool fitHeight = false;  ///< Takes the height of its rows, as a scrolling list must.

    void Describe(Fields& field) override;

private:
    void Arrange() override;
    int ColumnsFor(int cells) const;
};

}  // namespace engine
