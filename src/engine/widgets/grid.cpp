/*
 * Lays out the active child widgets in equal cells. `Arrange` gathers them, asks `ColumnsFor` for
 * the width in cells, sets its own height if wanted, and then sizes and moves each cell.
 */
#include "engine/widgets/grid.h"

#include <algorithm>

namespace engine {

void Grid::Describe(Fields& field) {
    Widget::Describe(field);
    field("cell", cellSize);
    field("spacing", spacing);
    field("padding", padding);
    field("columns", columns);
    field("singleRow", singleRow);
    field("centered", centered);
    field("fitHeight", fitHeight);
}

int Grid::ColumnsFor(int cells) const {
    // n cells have n - 1 gaps, so one spacing is added: a width of 340 with padding 10, spacing 10
    // and cells of 100 gives 330 / 110 = 3 columns.
    const float room = size().x - 2 * padding.x + spacing.x;
    const int wanted = singleRow     ? cells
                       : columns > 0 ? columns
                                     : ToInt(room / (cellSize.x + spacing.x));
    // At least 1 even without cells, as `Arrange` divides by it.
    return std::max(1, std::min(wanted, cells));
}

void Grid::Arrange() {
    std::vector<Widget*> cells;
    for (const Node* child : node().children()) {
        auto* widget = child->activeSelf() ? child->Get<Widget>() : nullptr;
        if (widget) cells.push_back(widget);
    }
    const int count = static_cast<int>(cells.size());
    const int across = ColumnsFor(count);
    const int down = (count + across - 1) / across;
    const Vec2 pitch = cellSize + spacing;
    const Vec2 block = Vec2(across, down) * pitch - spacing;
    // Comes before `size` and `rect` are read below, which depend on the height. Without cells
    // `block.y` is minus the spacing, hence the floor at 0.
    if (fitHeight) SetHeight(std::max(block.y, 0.f) + 2 * padding.y);

    const Vec2 margin = centered ? (size() - block) / 2.f : padding;
    const Vec2 firstCorner{rect().min.x + margin.x, rect().max.y - margin.y - cellSize.y};
    for (int i = 0; i < count; ++i) {
        Widget& cell = *cells[i];
        cell.SetSize(cellSize);
        // Rows go down while y goes up: with 3 columns, cell 4 stands one pitch right and one
        // down.
        const Vec2 place =
            firstCorner + Vec2(i % across, -(i / across)) * pitch + cellSize * cell.pivot();
        const Vec2 anchored = cell.anchoredPosition();
        const Vec2 move = place - Vec2(cell.node().localPosition());
        if (move != Vec2()) cell.SetAnchoredPosition(anchored + move);
    }
}

}  // namespace engine
