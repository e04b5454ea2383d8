/*
 * Keeps a picture in one flat byte buffer and limits every write to the part that lies inside it.
 * Fill and Paste pass their area through Clip and then index the buffer with no further checks, so
 * the clipping is what keeps them in bounds. Frame is four calls to Fill, and Crop is a Paste into
 * a new, smaller picture.
 */
#include "tools/assetgen/PixelImage.h"

#include <algorithm>
#include <cstring>

namespace zumzum {

PixelImage::PixelImage(int width, int height, Rgba fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)) {
    // Widened before multiplying, so the byte count of a large picture is not worked out in int.
    m_bytes.resize(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4);
    Fill({0, 0, m_width, m_height}, fill);
}

Rgba PixelImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {0, 0, 0, 0};
    const std::uint8_t* p = &m_bytes[(static_cast<std::size_t>(y) * m_width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

PixelRect PixelImage::Clip(const PixelRect& area) const {
    const int left = std::max(area.x, 0), top = std::max(area.y, 0);
    const int right = std::min(area.Right(), m_width), bottom = std::min(area.Bottom(), m_height);
    // An area wholly outside ends with a side of 0, never a negative one, and the callers test for
    // that. In a picture 10 wide, x = -3 with width 5 becomes x = 0 with width 2.
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

void PixelImage::Fill(const PixelRect& area, Rgba colour) {
    const PixelRect clipped = Clip(area);
    if (clipped.width == 0 || clipped.height == 0) return;  // also keeps an empty picture's buffer untouched
    for (int y = clipped.y; y < clipped.Bottom(); ++y) {
        std::uint8_t* p = &m_bytes[(static_cast<std::size_t>(y) * m_width + clipped.x) * 4];
        for (int x = 0; x < clipped.width; ++x, p += 4) {
            p[0] = colour.r;
            p[1] = colour.g;
            p[2] = colour.b;
            p[3] = colour.a;
        }
    }
}

void PixelImage::Frame(const PixelRect& area, int thickness, Rgba colour) {
    // At most half the shorter side, rounded up: a side of 5 allows 3, where opposite bands
    // overlap in the middle pixel but stay inside the area.
    thickness = std::min(std::max(thickness, 0), std::max((std::min(area.width, area.height) + 1) / 2, 0));
    Fill({area.x, area.y, area.width, thickness}, colour);
    Fill({area.x, area.Bottom() - thickness, area.width, thickness}, colour);
    Fill({area.x, area.y, thickness, area.height}, colour);
    Fill({area.Right() - thickness, area.y, thickness, area.height}, colour);
}

void PixelImage::Paste(const PixelImage& source, int x, int y) {
    const PixelRect target = Clip({x, y, source.m_width, source.m_height});
    if (target.width == 0 || target.height == 0) return;
    for (int row = target.y; row < target.Bottom(); ++row) {
        // Where clipping cut off the left or top, reading starts that much further into the
        // source: pasting at x = -3 begins at source column 3.
        const std::size_t from = (static_cast<std::size_t>(row - y) * source.m_width + (target.x - x)) * 4;
        const std::size_t to = (static_cast<std::size_t>(row) * m_width + target.x) * 4;
        std::memcpy(&m_bytes[to], &source.m_bytes[from], static_cast<std::size_t>(target.width) * 4);
    }
}

PixelImage PixelImage::Crop(const PixelRect& area) const {
    const PixelRect clipped = Clip(area);
    PixelImage part(clipped.width, clipped.height);
    // The negative offset brings the area's corner to the new picture's origin, and the clipping
    // in Paste drops everything else.
    part.Paste(*this, -clipped.x, -clipped.y);
    return part;
}

}  // namespace zumzum
