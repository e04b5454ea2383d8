#pragma once
// A picture in memory: RGBA bytes, rows from the top, and the few drawing operations placeholder art needs.
// Every operation clips to the picture, so callers may draw partly outside it.
#include <cstdint>
#include <vector>

#include "tools/assetgen/PixelRect.h"
#include "tools/assetgen/Rgba.h"

namespace zumzum {

class PixelImage {
  public:
    /// A `width` x `height` picture (negative sizes taken as 0) filled with `fill`; transparent by default.
    PixelImage(int width, int height, Rgba fill = {0, 0, 0, 0});

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    /// The pixel at (x, y); transparent black outside the picture.
    Rgba At(int x, int y) const;
    /// Replaces the pixels of `area` (no blending).
    void Fill(const PixelRect& area, Rgba colour);
    /// Replaces a band `thickness` pixels wide just inside the edge of `area`.
    void Frame(const PixelRect& area, int thickness, Rgba colour);
    /// Copies `source` with its top-left corner at (x, y), replacing what is there.
    void Paste(const PixelImage& source, int x, int y);
    /// The part of the picture under `area`, clipped to the picture.
    PixelImage Crop(const PixelRect& area) const;
    /// Four bytes per pixel (r, g, b, a), rows from the top without padding.
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

  private:
    PixelRect Clip(const PixelRect& area) const;

    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_bytes;
};

}  // namespace zumzum
