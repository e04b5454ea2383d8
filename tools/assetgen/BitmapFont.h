#pragma once
// A built-in 5x7 pixel font for printable ASCII, so labels look the same on every machine without a system
// font. Characters outside printable ASCII are drawn as '?'.
#include <string_view>

#include "tools/assetgen/PixelImage.h"

namespace zumzum {

class BitmapFont {
  public:
    static constexpr int kGlyphWidth = 5;
    static constexpr int kGlyphHeight = 7;
    static constexpr int kAdvance = 6;     ///< glyph width plus one column of space
    static constexpr int kLineHeight = 9;  ///< glyph height plus two rows of space

    /// Whether the glyph of `c` has a dot at (column, row); false outside the glyph's 5x7 cell.
    static bool Dot(char c, int column, int row);
    /// Draws `text` on one line, each dot a `scale` x `scale` square, with the top-left of the first glyph at
    /// (x, y).
    static void Draw(PixelImage& image, std::string_view text, int x, int y, int scale, Rgba colour);
    /// The width in pixels of `text` drawn at `scale`, without the space after the last glyph.
    static int TextWidth(std::string_view text, int scale);
};

}  // namespace zumzum
