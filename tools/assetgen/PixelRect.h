#pragma once
// An axis-aligned area of a picture in whole pixels; x grows to the right and y downwards from the top-left.

namespace zumzum {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    constexpr bool operator==(const PixelRect&) const = default;

    constexpr int Right() const { return x + width; }
    constexpr int Bottom() const { return y + height; }
    /// Whether the two areas share at least one pixel.
    constexpr bool Overlaps(const PixelRect& o) const {
        return x < o.Right() && o.x < Right() && y < o.Bottom() && o.y < Bottom();
    }
    /// The area shrunk by `margin` on every side (never below an empty size).
    constexpr PixelRect Inset(int margin) const {
        const int w = width - 2 * margin, h = height - 2 * margin;
        return {x + margin, y + margin, w > 0 ? w : 0, h > 0 ? h : 0};
    }
};

}  // namespace zumzum
