/*
 * Places children in equal cells, row by row. CellsFor decides the columns and rows, BlockLength
 * turns a count into a length, and PreferredSize and ArrangeChildren both build on them. With the
 * Flexible constraint the row count follows the current width, so the width must be settled before
 * the preferred height is read.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Rounds up, for b of 1 or more: 7 children in 3 columns give 9 / 3 = 3 rows.
int CeilDivide(int a, int b) {
    return (a + b - 1) / b;
}
}  // namespace

void GridLayoutGroup::SetConstraintCount(int count) {
    // At least 1, as CellsFor divides by it.
    constraintCount_ = std::max(count, 1);
}

GridLayoutGroup::Cells GridLayoutGroup::CellsFor(int n, float width) const {
    switch (constraint_) {
        case Constraint::FixedColumnCount:
            return {constraintCount_, CeilDivide(n, constraintCount_)};
        case Constraint::FixedRowCount:
            return {CeilDivide(n, constraintCount_), constraintCount_};
        case Constraint::Flexible:
            break;
    }
    // A small allowance so a width that fits exactly is not lost to rounding.
    float room = width - padding().Total(0) + spacing_.x + 0.001f;
    // room includes one extra spacing because the last column needs none after it: 320 free with
    // cells of 100 and spacing 10 gives 330 / 110 = 3. A step of 0 or less cannot divide, so all
    // children go in one row.
    int columns =
        cellSize_.x + spacing_.x > 0 ? static_cast<int>(std::floor(room / (cellSize_.x + spacing_.x))) : n;
    columns = std::max(columns, 1);
    return {columns, CeilDivide(n, columns)};
}

float GridLayoutGroup::BlockLength(int axis, int count) const {
    if (count <= 0) return 0;
    float cell = axis == 0 ? cellSize_.x : cellSize_.y, gap = axis == 0 ? spacing_.x : spacing_.y;
    return static_cast<float>(count) * cell + static_cast<float>(count - 1) * gap;
}

float GridLayoutGroup::PreferredSize(int axis) const {
    int n = static_cast<int>(LayoutChildren().size());
    Cells cells = CellsFor(n, OwnSize(0));
    // Asks for a roughly square block instead of following the current width: 7 children want 3
    // columns.
    if (axis == 0 && constraint_ == Constraint::Flexible)
        cells.columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    return BlockLength(axis, axis == 0 ? cells.columns : cells.rows) + padding().Total(axis);
}

void GridLayoutGroup::ArrangeChildren() {
    std::vector<RectTransform*> children = LayoutChildren();
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    Cells cells = CellsFor(n, OwnSize(0));
    // The block is aligned by the cells actually used.
    float startX = BlockStart(0, BlockLength(0, std::min(cells.columns, n)));
    // For 4 children in 3 fixed rows, 2 columns fill only 2 rows, and just those are aligned.
    float startY = BlockStart(1, BlockLength(1, std::min(cells.rows, CeilDivide(n, cells.columns))));
    for (int i = 0; i < n; ++i) {
        int column = i % cells.columns, row = i / cells.columns;
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 0,
                          startX + static_cast<float>(column) * (cellSize_.x + spacing_.x), cellSize_.x);
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 1,
                          startY + static_cast<float>(row) * (cellSize_.y + spacing_.y), cellSize_.y);
    }
}

}  // namespace engine
