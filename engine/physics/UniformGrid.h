#pragma once
// The broad phase: square cells of one size over the plane, each listing the colliders whose bounds reach
// into it. Storage is a dense block of cells that grows to cover what is inserted; a collider that would
// span too many cells, or push the block past its limit, goes on an "oversized" list that every query
// tests instead.
#include <cstdint>
#include <vector>

#include "engine/physics/Shape2D.h"

namespace engine {

/// Inclusive cell coordinates; `oversized` means the collider lives on the oversized list instead.
struct CellRange {
    int minX = 0, minY = 0, maxX = -1, maxY = -1;
    bool oversized = false;
    bool operator==(const CellRange&) const = default;
};

class UniformGrid {
  public:
    static constexpr long kMaxCellsPerCollider = 4096;
    static constexpr long kMaxCells = 1 << 20;

    /// Empties the grid and sets its cell size (world units, > 0) and the corner of cell (0, 0).
    void Reset(float cellSize, Vector2 origin);
    float cellSize() const { return cellSize_; }
    Vector2 origin() const { return origin_; }

    /// The cells that bounds touch, a little grown so that a shape on a cell border is in both cells.
    CellRange RangeOf(const Aabb2D& bounds) const;
    /// Adds an id to the cells of its range; returns the range actually used (it may become oversized).
    CellRange Insert(uint32_t id, CellRange range);
    void Remove(uint32_t id, const CellRange& range);

    /// The block of cells that exists; cells outside it are empty.
    int minX() const { return minX_; }
    int minY() const { return minY_; }
    int maxX() const { return minX_ + width_ - 1; }
    int maxY() const { return minY_ + height_ - 1; }
    bool empty() const { return width_ == 0; }
    /// The ids of one cell of the block (x in minX..maxX, y in minY..maxY).
    const std::vector<uint32_t>& Cell(int x, int y) const { return cells_[Index(x, y)]; }
    const std::vector<uint32_t>& oversized() const { return oversized_; }
    /// The cell coordinate of a world coordinate along one axis (0: x, 1: y), clamped to a safe int range.
    int CellOf(double world, int axis) const;

  private:
    size_t Index(int x, int y) const { return size_t(y - minY_) * size_t(width_) + size_t(x - minX_); }
    bool Covers(const CellRange& r) const;
    /// Grows the block to cover r; false when that would pass kMaxCells.
    bool GrowTo(const CellRange& r);

    float cellSize_ = 1;
    double inverseCellSize_ = 1;
    Vector2 origin_;
    int minX_ = 0, minY_ = 0, width_ = 0, height_ = 0;
    std::vector<std::vector<uint32_t>> cells_;
    std::vector<uint32_t> oversized_;
};

}  // namespace engine
