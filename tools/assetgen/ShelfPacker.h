#pragma once
// Places pictures on an atlas sheet in shelves: tallest first (ties in the given order), left to right, a
// new shelf below when a row is full. The sheet is a power of two wide, about as wide as it is tall, so the
// same sizes always give the same places.
#include <span>
#include <vector>

#include "tools/assetgen/PixelRect.h"

namespace zumzum {

struct ShelfPacking {
    int width = 0;                  ///< of the sheet, pixels
    int height = 0;                 ///< of the sheet, pixels
    std::vector<PixelRect> places;  ///< one per piece, in the pieces' order
};

class ShelfPacker {
  public:
    /// Places pieces of the given sizes (their x and y are not read) with at least `gap` clear pixels
    /// between any two pieces and between a piece and the sheet's edge. Pieces of no area get an empty place
    /// at the origin.
    static ShelfPacking Pack(std::span<const PixelRect> pieces, int gap);
};

}  // namespace zumzum
