#pragma once
// Lays the children out in cells of one size, row by row (or column by column), from a start corner;
// a fixed column or row count, or as many columns as fit.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    template <class V> void Fields(V& v) {
        LayoutGroupFields(v);
        v("cellSize", cellSize);
        v("spacing", spacing);
        v("startCorner", startCorner);
        v("startAxis", startAxis);
        v("constraint", constraint);
        v("constraintCount", constraintCount);
    }

    // Columns and rows the children take as things stand.
    int ColumnCount();
    int RowCount();
    float PreferredSize(int axis) override;

protected:
    void Arrange() override;

private:
    void Counts(int childCount, int& columns, int& rows);
};

} // namespace engine
