#pragma once
// Lays its children out in a grid of equal cells, row by row from the top-left, each child sized to the
// cell. The number of columns is fixed, follows from a fixed number of rows, or (flexible) is as many as
// fit the group's width.
#include <array>
#include <span>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup& other) = default;

    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { cellSize_ = size; }
    /// Gaps between columns (x) and rows (y).
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { spacing_ = spacing; }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { constraint_ = constraint; }
    int constraintCount() const { return constraintCount_; }
    /// Stores the count, at least 1.
    void SetConstraintCount(int count);

    /// A flexible grid prefers the columns of a square (the square root of the child count, rounded up).
    float PreferredSize(int axis) const override;
    void ArrangeChildren() override;

  private:
    struct Cells {
        int columns, rows;
    };
    /// Columns and rows for n children; a flexible grid fits its columns to the given width.
    Cells CellsFor(int n, float width) const;
    float BlockLength(int axis, int count) const;

    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

inline std::span<const std::string_view> MemberNames(GridLayoutGroup::Constraint) {
    static constexpr std::array<std::string_view, 3> kNames = {"Flexible", "FixedColumnCount",
                                                               "FixedRowCount"};
    return kNames;
}

}  // namespace engine
