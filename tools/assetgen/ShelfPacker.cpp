/*
 * Lays out an atlas sheet in two steps: SheetWidth fixes the width from the piece sizes and the
 * gap, then Pack walks the pieces by falling height and fills shelf after shelf, reading the
 * height off at the end. Sorting goes through an index list, so the places line up with the input.
 */
#include "tools/assetgen/ShelfPacker.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace zumzum {
namespace {
// The narrowest power of two that holds the widest piece and whose square holds every piece's area.
int SheetWidth(std::span<const PixelRect> pieces, int gap) {
    std::int64_t area = 0;
    int widest = 0;
    for (const PixelRect& piece : pieces) {
        if (piece.width <= 0 || piece.height <= 0) continue;
        // Each piece counts with one gap per axis: 30 x 30 with gap 2 adds 1024, while widest
        // becomes 34, so alone it gets a sheet 64 wide.
        area += static_cast<std::int64_t>(piece.width + gap) * (piece.height + gap);
        widest = std::max(widest, piece.width + 2 * gap);
    }
    int width = 1;
    while (width < widest || static_cast<std::int64_t>(width) * width < area)
        width *= 2;
    return width;
}
}  // namespace

ShelfPacking ShelfPacker::Pack(std::span<const PixelRect> pieces, int gap) {
    ShelfPacking packing;
    packing.places.resize(pieces.size());
    packing.width = SheetWidth(pieces, gap);

    std::vector<std::size_t> order(pieces.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return pieces[a].height > pieces[b].height; });

    int x = gap, y = gap, shelfHeight = 0;
    for (std::size_t index : order) {
        const PixelRect& piece = pieces[index];
        if (piece.width <= 0 || piece.height <= 0) continue;
        // A shelf's first piece never wraps, because SheetWidth leaves room for the widest piece
        // plus a gap on both sides.
        if (x + piece.width + gap > packing.width) {
            y += shelfHeight + gap;
            x = gap;
            shelfHeight = 0;
        }
        packing.places[index] = {x, y, piece.width, piece.height};
        x += piece.width + gap;
        shelfHeight = std::max(shelfHeight, piece.height);
    }
    packing.height = shelfHeight > 0 ? y + shelfHeight + gap : 0;
    return packing;
}

}  // namespace zumzum
