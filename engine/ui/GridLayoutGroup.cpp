/*
 * Arranges children in equal cells. Counts turns the constraint and the number of children into
 * columns and rows; PreferredSize and the two count getters report from it, and Arrange uses it to
 * place the cells. The children are gathered anew on each call, so the results follow the current
 * hierarchy.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GridLayoutGroup::Counts(int n, int& columns, int& rows) {
    int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        columns = count;
        // Division rounded up, so a partly filled last row counts: 7 children in 3 columns give (7
        // + 2) / 3 = 3 rows.
        rows = (n + columns - 1) / columns;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
        columns = (n + rows - 1) / rows;
    } else {
        RectTransform* rt = Own();
        float width = rt ? rt->Size().x : 0.0f;
        float step = cellSize.x + spacing.x;
        // k columns have only k - 1 gaps, hence the one extra spacing in the width. Width 320
        // without padding, cells of 100 and spacing 10 give 330 / 110 = 3 columns; the 0.001 keeps
        // rounding error from losing the third. A step of zero or less can't be divided by and
        // falls back to one column.
        columns = step > 0 ? std::max(1, static_cast<int>(std::floor(
                                             (width - padding.Horizontal() + spacing.x + 0.001f) / step)))
                           : 1;
        rows = (n + columns - 1) / columns;
    }
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
}

int GridLayoutGroup::ColumnCount() {
    int c, r;
    Counts(static_cast<int>(LayoutChildren().size()), c, r);
    return c;
}

int GridLayoutGroup::RowCount() {
    int c, r;
    Counts(static_cast<int>(LayoutChildren().size()), c, r);
    return r;
}

float GridLayoutGroup::PreferredSize(int axis) {
    int n = static_cast<int>(LayoutChildren().size());
    int columns, rows;
    Counts(n, columns, rows);
    if (axis == 0) return padding.Horizontal() + columns * cellSize.x + std::max(0, columns - 1) * spacing.x;
    return padding.Vertical() + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
}

void GridLayoutGroup::Arrange() {
    auto children = LayoutChildren();
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    int cellCountX, cellCountY;
    Counts(n, cellCountX, cellCountY);

    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == StartAxis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // The block that gets aligned covers only occupied cells: 2 children in a 5-column grid
        // make a block 2 wide, so centring centres those two.
        actualX = std::clamp(cellCountX, 1, n);
        actualY = std::clamp(cellCountY, 1, (n + cellsPerMainAxis - 1) / cellsPerMainAxis);
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, n);
        actualX = std::clamp(cellCountX, 1, (n + cellsPerMainAxis - 1) / cellsPerMainAxis);
    }
    Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x,
                     actualY * cellSize.y + (actualY - 1) * spacing.y};
    Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    // The corner's value holds two flags: odd means right, 2 and above means lower. LowerLeft = 2
    // gives x 0, y 1.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;

    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis == StartAxis::Horizontal) {
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Mirrors inside the occupied block: with 3 columns, index 0 lands in column 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildRect(children[i],
                     {start.x + (cellSize.x + spacing.x) * px, start.y + (cellSize.y + spacing.y) * py},
                     cellSize);
    }
}

} // namespace engine
