#pragma once
// Encodes pictures as PNG files (8-bit RGBA) with a fixed compression level, so the bytes depend on the
// pixels alone.
#include <cstdint>
#include <vector>

#include "tools/assetgen/PixelImage.h"

namespace zumzum {

class PngEncoder {
  public:
    /// The encoder's fastest level: placeholder art is long runs of one colour, which any level packs well.
    static constexpr int kCompressionLevel = 5;
    /// Every row is stored as its difference from the row above ("up"): placeholder rows mostly repeat the
    /// one above, so they become zeros, and the encoder skips trying all five filters on every row.
    static constexpr int kRowFilter = 2;

    /// The PNG file of `picture`; empty when the picture has no pixels or the encoder fails.
    static std::vector<std::uint8_t> Encode(const PixelImage& picture);
};

}  // namespace zumzum
