#pragma once
// Lays a label's runs out in lines: breaks at line feeds, and where a line would grow wider than the wrap
// width, between words, after spaces and between CJK characters (a word longer than a line breaks between
// characters). Sizes are whole pixels; the font's measures come from outside, so the window build and
// tests lay out the same way.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/RichText.h"

namespace engine {

/// The measures of the font at a pixel size.
struct FontMeasure {
    std::function<float(std::string_view text, int pixels)> width;
    std::function<float(int pixels)> ascent;
    std::function<float(int pixels)> lineHeight;
};

/// A piece of one run on one line, x from the line's left end.
struct LaidSegment {
    std::string text;
    size_t run = 0;
    int pixels = 0;
    float x = 0, width = 0;
};

struct LaidLine {
    std::vector<LaidSegment> segments;
    float width = 0;   ///< without trailing spaces
    float ascent = 0;  ///< the tallest ascent on the line: where its baseline sits below its top
    float height = 0;
};

struct TextLayout {
    std::vector<LaidLine> lines;
    float width = 0, height = 0;

    /// Lays runs out; sizes in pixels are the runs' sizes rounded, `basePixels` sizes empty lines. A wrap
    /// width not above 0 breaks at line feeds only.
    static TextLayout Lay(const std::vector<TextRun>& runs, int basePixels, float wrapWidth,
                          const FontMeasure& font);
};

}  // namespace engine
