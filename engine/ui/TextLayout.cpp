/*
 * Breaks styled runs into measured lines in one forward pass. Lay cuts each run into units and
 * feeds them in order to a LineBuilder, which holds the open line and its pen position x_ and
 * moves each closed line into the result, updating the total size. Units are views into the runs'
 * text, which has to outlive the pass, while laid segments own copies. Finish has to follow the
 * last unit, or the open line is lost.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {
// Reads the length from the high bits of a UTF-8 lead byte: 0xE4 >> 4 is 0xE, so 3. Callers cap
// the result at the bytes left, so a sequence cut off at the end does not run past the text.
size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray continuation byte stands alone
}

std::uint32_t CodePoint(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (bytes.size() == 1) return lead;
    // The shifted mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. E4 B8 AD gives 4, then 0x138, then 0x4E2D.
    std::uint32_t cp = lead & (0x7F >> bytes.size());
    for (size_t i = 1; i < bytes.size(); ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
    return cp;
}

// Scripts written without spaces, where a line may break between any two characters.
bool BreaksAnywhere(std::uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) || cp >= 0x20000;
}

enum class UnitKind { Word, Space, Break };
struct Unit {
    std::string_view text;
    UnitKind kind;
};

// Words, runs of spaces, line feeds; each CJK character is a word of its own.
std::vector<Unit> Units(std::string_view text) {
    std::vector<Unit> units;
    // Grows the last unit when it has the same kind and ends where this piece starts, else opens a
    // new one; two spaces in a row become one unit.
    auto extend = [&](size_t at, size_t length, UnitKind kind) {
        if (!units.empty() && units.back().kind == kind && kind != UnitKind::Break &&
            units.back().text.data() + units.back().text.size() == text.data() + at)
            units.back().text = std::string_view(units.back().text.data(), units.back().text.size() + length);
        else
            units.push_back({text.substr(at, length), kind});
    };
    for (size_t i = 0; i < text.size();) {
        const size_t length = std::min(CodePointLength(static_cast<unsigned char>(text[i])), text.size() - i);
        const std::string_view bytes = text.substr(i, length);
        if (bytes == "\n") {
            units.push_back({bytes, UnitKind::Break});
        } else if (bytes == " " || bytes == "\t") {
            extend(i, length, UnitKind::Space);
        } else if (BreaksAnywhere(CodePoint(bytes))) {
            units.push_back({bytes, UnitKind::Word});
        } else {
            extend(i, length, UnitKind::Word);
        }
        i += length;
    }
    return units;
}

class LineBuilder {
  public:
    LineBuilder(TextLayout& out, const FontMeasure& font, float wrapWidth, int basePixels)
        : out_(out), font_(font), wrap_(wrapWidth), basePixels_(basePixels) {}

    void Add(const Unit& unit, size_t run, int pixels) {
        switch (unit.kind) {
            case UnitKind::Break:
                EndLine(false);
                break;
            case UnitKind::Space:
                // Spaces where a line was wrapped are the break itself.
                if (!(wrapped_ && line_.segments.empty())) Place(unit.text, run, pixels, true);
                break;
            case UnitKind::Word:
                AddWord(unit.text, run, pixels);
                break;
        }
    }
    // A text ending in a line feed gets a last empty line, so "a\n" lays out as two lines; no
    // units at all give no lines.
    void Finish() {
        if (!line_.segments.empty() || endedWithBreak_) EndLine(false);
    }

  private:
    // An empty line never overflows, so a character wider than the wrap width is still placed and
    // the layout moves on. An exact fit stays: with wrap 100 and x_ 80, a width of 20 fits and 21
    // wraps.
    bool Overflows(float width) const { return wrap_ > 0 && !line_.segments.empty() && x_ + width > wrap_; }

    void AddWord(std::string_view word, size_t run, int pixels) {
        const float width = font_.width(word, pixels);
        if (Overflows(width)) EndLine(true);
        if (wrap_ <= 0 || width <= wrap_) {
            Place(word, run, pixels, false, width);
            return;
        }
        // Wider than a whole line, so it goes in by characters; the check above has already closed
        // any line with content.
        for (size_t i = 0; i < word.size();) {
            const size_t length =
                std::min(CodePointLength(static_cast<unsigned char>(word[i])), word.size() - i);
            const std::string_view character = word.substr(i, length);
            const float characterWidth = font_.width(character, pixels);
            if (Overflows(characterWidth)) EndLine(true);
            Place(character, run, pixels, false, characterWidth);
            i += length;
        }
    }

    void Place(std::string_view text, size_t run, int pixels, bool space, float width = -1) {
        if (width < 0) width = font_.width(text, pixels);
        if (!line_.segments.empty() && line_.segments.back().run == run) {
            line_.segments.back().text += text;
            line_.segments.back().width += width;
        } else {
            line_.segments.push_back({std::string(text), run, pixels, x_, width});
        }
        x_ += width;
        // Spaces move x_ but count in the line's width only once a word follows: a word of 30, a
        // space of 5 and a word of 20 give 30, 30, then 55.
        if (!space) line_.width = x_;
        line_.ascent = std::max(line_.ascent, font_.ascent(pixels));
        line_.height = std::max(line_.height, font_.lineHeight(pixels));
        endedWithBreak_ = false;
    }

    void EndLine(bool wrapped) {
        // An empty line has no text to take its height from, so the base size stands in.
        if (line_.segments.empty()) {
            line_.ascent = font_.ascent(basePixels_);
            line_.height = font_.lineHeight(basePixels_);
        }
        out_.width = std::max(out_.width, line_.width);
        out_.height += line_.height;
        out_.lines.push_back(std::move(line_));
        line_ = {};
        x_ = 0;
        wrapped_ = wrapped;
        endedWithBreak_ = !wrapped;
    }

    TextLayout& out_;
    const FontMeasure& font_;
    float wrap_;
    int basePixels_;
    LaidLine line_;
    float x_ = 0;
    bool wrapped_ = false;
    bool endedWithBreak_ = false;
};
}  // namespace

TextLayout TextLayout::Lay(const std::vector<TextRun>& runs, int basePixels, float wrapWidth,
                           const FontMeasure& font) {
    TextLayout out;
    LineBuilder lines(out, font, wrapWidth, basePixels);
    for (size_t run = 0; run < runs.size(); ++run) {
        // Rounded, then kept at 1 or more: 13.5 becomes 14 and 0.3 becomes 1.
        const int pixels = std::max(1, static_cast<int>(std::lround(runs[run].size)));
        for (const Unit& unit : Units(runs[run].text))
            lines.Add(unit, run, pixels);
    }
    lines.Finish();
    return out;
}

}  // namespace engine
