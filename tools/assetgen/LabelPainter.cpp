/*
 * Fits a name into an area by trying letter scales from large to small. Wrap splits the text into
 * parts and fills lines with them; ColumnsAt and RowsAt say how many characters and lines a scale
 * leaves room for, and FitsAt compares the two. Paint repeats the wrap at the chosen scale, so the
 * lines it draws are the ones that were measured.
 */
#include "tools/assetgen/LabelPainter.h"

#include <algorithm>
#include <utility>

#include "tools/assetgen/BitmapFont.h"

namespace zumzum {
namespace {
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Where a line may break, between text[at - 1] and text[at]: after '_', between a small letter and a
// capital, before the last capital of a run that goes on in small letters ("UI|Common"), and between a
// letter and a digit. "UICommon_Icon12" -> "UI", "Common_", "Icon", "12".
bool BreakBefore(std::string_view text, std::size_t at) {
    // Needs 1 <= at < text.size(). Parts tests for the end of the text first to keep to that.
    const char before = text[at - 1], after = text[at];
    const bool nextIsLower = at + 1 < text.size() && IsLower(text[at + 1]);
    return before == '_' || (IsLower(before) && IsUpper(after)) ||
           (IsUpper(before) && IsUpper(after) && nextIsLower) ||
           ((IsLower(before) || IsUpper(before)) && IsDigit(after));
}

// The parts are views into the text, so they are valid only as long as it is. Joined they give the
// text back, and an empty text has none.
std::vector<std::string_view> Parts(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= text.size(); ++i)
        if (i == text.size() || BreakBefore(text, i)) {
            parts.push_back(text.substr(start, i - start));
            start = i;
        }
    return parts;
}

bool EveryPartFits(std::string_view text, int columns) {
    for (std::string_view part : Parts(text))
        if (static_cast<int>(part.size()) > columns) return false;
    return true;
}
}  // namespace

std::vector<std::string> LabelPainter::Wrap(std::string_view text, int columns) {
    std::vector<std::string> lines;
    if (columns < 1) return lines;
    const auto width = static_cast<std::size_t>(columns);
    std::string line;
    for (std::string_view part : Parts(text)) {
        if (line.size() + part.size() > width && !line.empty()) lines.push_back(std::exchange(line, {}));
        // A part wider than a line is cut, and its rest opens the next line. With 4 columns
        // "Common_Icon" becomes "Comm", "on_", "Icon".
        while (part.size() > width) {
            lines.emplace_back(part.substr(0, width));
            part.remove_prefix(width);
        }
        line += part;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

int LabelPainter::ColumnsAt(const PixelRect& area, int scale) {
    // The last character needs no space after it, so one space is added back. A width of 40 at
    // scale 1 gives 40 - 4 + 1 = 37, hence 6 columns, which take 35 pixels plus 4 of padding.
    const int room =
        area.width - 2 * Padding(scale) + (BitmapFont::kAdvance - BitmapFont::kGlyphWidth) * scale;
    return room / (BitmapFont::kAdvance * scale);
}

int LabelPainter::RowsAt(const PixelRect& area, int scale) {
    const int room =
        area.height - 2 * Padding(scale) + (BitmapFont::kLineHeight - BitmapFont::kGlyphHeight) * scale;
    return room / (BitmapFont::kLineHeight * scale);
}

bool LabelPainter::FitsAt(std::string_view text, const PixelRect& area, int scale) {
    const std::vector<std::string> lines = Wrap(text, ColumnsAt(area, scale));
    // No lines means an empty text or no room for a single column, and neither counts as fitting.
    return !lines.empty() && static_cast<int>(lines.size()) <= RowsAt(area, scale);
}

int LabelPainter::FittingScale(std::string_view text, const PixelRect& area) {
    int whole = 0, cut = 0;
    // Scales run downwards, so the first hit is the largest. The search goes on until both answers
    // are found or scale 1 has been tried.
    for (int scale = kLargestScale; scale >= 1 && (whole == 0 || cut == 0); --scale)
        if (FitsAt(text, area, scale)) {
            if (cut == 0) cut = scale;
            if (whole == 0 && EveryPartFits(text, ColumnsAt(area, scale))) whole = scale;
        }
    // Whole words read better than larger letters, unless they would leave the letters tiny.
    return whole > 0 && cut <= 2 * whole ? whole : cut;
}

void LabelPainter::Paint(PixelImage& image, std::string_view text, const PixelRect& area) {
    // FittingScale returns 0 when nothing fits; raising scale and columns to 1 avoids dividing by
    // zero and still gives lines to draw.
    const int scale = std::max(FittingScale(text, area), 1);
    const std::vector<std::string> lines = Wrap(text, std::max(ColumnsAt(area, scale), 1));
    if (lines.empty()) return;

    int blockWidth = 0;
    for (const std::string& line : lines)
        blockWidth = std::max(blockWidth, BitmapFont::TextWidth(line, scale));
    const int lineStep = BitmapFont::kLineHeight * scale;
    // The gap below the last line does not count: two lines at scale 1 are 18 - 2 = 16 pixels
    // high.
    const int blockHeight = static_cast<int>(lines.size()) * lineStep -
                            (BitmapFont::kLineHeight - BitmapFont::kGlyphHeight) * scale;
    const int top = area.y + (area.height - blockHeight) / 2;
    const int pad = Padding(scale);

    const int left = area.x + (area.width - blockWidth) / 2;
    image.Fill({left - pad, top - pad, blockWidth + 2 * pad, blockHeight + 2 * pad}, kPlate);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int x = area.x + (area.width - BitmapFont::TextWidth(lines[i], scale)) / 2;
        BitmapFont::Draw(image, lines[i], x, top + static_cast<int>(i) * lineStep, scale, kInk);
    }
}

}  // namespace zumzum
