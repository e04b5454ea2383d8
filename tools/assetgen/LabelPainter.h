#pragma once
// Draws a picture's name as dark text on a light plate, as large as fits: the name is wrapped between its
// words (after '_', where a capital starts a word, before digits that follow a letter; a word is cut only
// where keeping it whole would leave the letters tiny), every line centred, and the block centred in the
// area.
#include <string>
#include <string_view>
#include <vector>

#include "tools/assetgen/PixelImage.h"

namespace zumzum {

class LabelPainter {
  public:
    static constexpr int kLargestScale = 4;
    static constexpr Rgba kInk{24, 24, 24, 255};
    static constexpr Rgba kPlate{248, 248, 240, 255};

    /// `text` broken into lines of at most `columns` characters, between words where it can; the lines
    /// joined give `text` back. Empty for an empty text or fewer than one column.
    static std::vector<std::string> Wrap(std::string_view text, int columns);
    /// The scale (1..kLargestScale) the label is drawn at: the largest at which the wrapped text and its
    /// plate fit inside `area` with no word cut, unless cutting words fits more than twice that scale (or no
    /// scale keeps them whole); then the largest at which they fit at all. 0 when none fits.
    static int FittingScale(std::string_view text, const PixelRect& area);
    /// Draws the plate and the text at the fitting scale. A text that fits at no scale is drawn at scale 1
    /// and spills over the area's edges.
    static void Paint(PixelImage& image, std::string_view text, const PixelRect& area);

  private:
    static int Padding(int scale) { return 2 * scale; }
    static int ColumnsAt(const PixelRect& area, int scale);
    static int RowsAt(const PixelRect& area, int scale);
    static bool FitsAt(std::string_view text, const PixelRect& area, int scale);
};

}  // namespace zumzum
