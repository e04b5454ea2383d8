/*
 * Files collider ids under the square cells their bounds reach. RangeOf turns bounds into cells,
 * Insert grows the block if needed and stores the id, and Remove takes it out again. Remove must
 * get the range that Insert returned, because Insert may have moved the id to the oversized list.
 * The block only grows until Reset empties it.
 */
#include "engine/physics/UniformGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr double kCellLimit = 1e9;

void EraseOne(std::vector<uint32_t>& ids, uint32_t id) {
    // The order of ids does not matter, so the last one fills the gap; a missing id is ignored.
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end()) return;
    *it = ids.back();
    ids.pop_back();
}
}  // namespace

void UniformGrid::Reset(float cellSize, Vector2 origin) {
    cellSize_ = cellSize > 0 ? cellSize : 1;
    inverseCellSize_ = 1.0 / cellSize_;
    origin_ = origin;
    minX_ = minY_ = width_ = height_ = 0;
    cells_.clear();
    oversized_.clear();
}

int UniformGrid::CellOf(double world, int axis) const {
    double cell = (world - (axis == 0 ? origin_.x : origin_.y)) * inverseCellSize_;
    // Written as negations so that NaN also ends here instead of reaching the int cast.
    if (!(cell > -kCellLimit)) return static_cast<int>(-kCellLimit);
    if (!(cell < kCellLimit)) return static_cast<int>(kCellLimit);
    int whole = static_cast<int>(cell);  // rounds towards zero; floor below
    // The cast turns -1.5 into -1, which is above it, so one less gives the floor, -2.
    return whole > cell ? whole - 1 : whole;
}

CellRange UniformGrid::RangeOf(const Aabb2D& b) const {
    double margin = cellSize_ * 1e-4;
    CellRange r{CellOf(b.minX - margin, 0), CellOf(b.minY - margin, 1), CellOf(b.maxX + margin, 0),
                CellOf(b.maxY + margin, 1)};
    bool finite =
        std::isfinite(b.minX) && std::isfinite(b.minY) && std::isfinite(b.maxX) && std::isfinite(b.maxY);
    long area = (long(r.maxX) - r.minX + 1) * (long(r.maxY) - r.minY + 1);
    // Non-finite bounds have clamped, meaningless cells, so they go to the list whatever their
    // area.
    r.oversized = !finite || area > kMaxCellsPerCollider || area <= 0;
    return r;
}

bool UniformGrid::Covers(const CellRange& r) const {
    return width_ > 0 && r.minX >= minX_ && r.minY >= minY_ && r.maxX <= maxX() && r.maxY <= maxY();
}

bool UniformGrid::GrowTo(const CellRange& r) {
    // Grown sides get slack, so a collider drifting outwards does not rebuild the block every step; without
    // it when the slack alone would pass the limit.
    for (long slack : {long(std::max({4, width_ / 4, height_ / 4})), 0L}) {
        long nMinX = r.minX, nMinY = r.minY, nMaxX = r.maxX, nMaxY = r.maxY;
        if (width_ > 0) {
            // Only sides that must move get slack; a 40 by 20 block gets 10 cells there. An empty
            // block takes the range as it is.
            nMinX = nMinX < minX_ ? nMinX - slack : minX_;
            nMinY = nMinY < minY_ ? nMinY - slack : minY_;
            nMaxX = nMaxX > maxX() ? nMaxX + slack : maxX();
            nMaxY = nMaxY > maxY() ? nMaxY + slack : maxY();
        }
        long w = nMaxX - nMinX + 1, h = nMaxY - nMinY + 1;
        if (w * h > kMaxCells) continue;
        std::vector<std::vector<uint32_t>> grown(size_t(w * h));
        // Cell coordinates are absolute, so ranges handed out earlier stay valid; the lists must
        // move while minX_, minY_ and width_ still describe the old block.
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                grown[size_t(y + minY_ - nMinY) * size_t(w) + size_t(x + minX_ - nMinX)] =
                    std::move(cells_[size_t(y) * size_t(width_) + size_t(x)]);
        cells_ = std::move(grown);
        minX_ = int(nMinX);
        minY_ = int(nMinY);
        width_ = int(w);
        height_ = int(h);
        return true;
    }
    return false;
}

CellRange UniformGrid::Insert(uint32_t id, CellRange range) {
    // GrowTo runs only when the range is not covered yet, and its failure changes nothing in the
    // block.
    if (!range.oversized && !Covers(range) && !GrowTo(range)) range.oversized = true;
    if (range.oversized) {
        oversized_.push_back(id);
        return range;
    }
    for (int y = range.minY; y <= range.maxY; ++y)
        for (int x = range.minX; x <= range.maxX; ++x)
            cells_[Index(x, y)].push_back(id);
    return range;
}

void UniformGrid::Remove(uint32_t id, const CellRange& range) {
    if (range.oversized) {
        EraseOne(oversized_, id);
        return;
    }
    for (int y = range.minY; y <= range.maxY; ++y)
        for (int x = range.minX; x <= range.maxX; ++x)
            EraseOne(cells_[Index(x, y)], id);
}

}  // namespace engine
