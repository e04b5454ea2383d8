#pragma once
// A picture in memory, drawn by cairo: a premultiplied 32-bit image surface that this object owns, written
// out as a PNG file by cairo's own encoder.
#include <cairo.h>

#include <cstdint>
#include <vector>

#include "tools/assetgen/PixelRect.h"

namespace zumzum {

class Picture {
  public:
    /// A transparent `width` x `height` picture (negative sizes taken as 0).
    Picture(int width, int height);
    Picture(Picture&& other) noexcept;
    Picture& operator=(Picture&& other) noexcept;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    ~Picture();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    /// The surface to draw on (a Pen draws through it); owned by the picture.
    cairo_surface_t* Surface() const { return m_surface; }
    /// Draws `source` with its top-left corner at (x, y), replacing what is under it.
    void Paste(const Picture& source, int x, int y);
    /// The part under `area`, clipped to the picture.
    Picture Crop(const PixelRect& area) const;
    /// Four bytes per pixel (r, g, b, a; straight alpha), rows from the top without padding.
    std::vector<std::uint8_t> Rgba() const;
    /// The PNG file; empty when the picture has no pixels or cairo fails.
    std::vector<std::uint8_t> Png() const;

  private:
    int m_width;
    int m_height;
    cairo_surface_t* m_surface;
};

}  // namespace zumzum
