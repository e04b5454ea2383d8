/*
 * Checks how styled runs are broken into lines and measured. A made-up font with simple
 * proportions replaces real glyphs, so each expected width and height can be worked out by hand.
 * Lay takes the runs, the label's own size, the wrap width in pixels and the font, and returns
 * lines made of segments that point back to their runs.
 */
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// A monospaced font: every character (a UTF-8 code point) is half the pixel size wide; the ascent is 0.8
// and the line height 1.25 of the pixel size.
FontMeasure Monospace() {
    // The three functions give text width, ascent and line height, in that order.
    return {[](std::string_view text, int pixels) {
                float characters = 0;
                // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so the six
                // bytes of 金币 count as two characters.
                for (unsigned char c : text)
                    characters += (c & 0xC0) != 0x80;
                return characters * static_cast<float>(pixels) / 2;
            },
            [](int pixels) { return 0.8f * static_cast<float>(pixels); },
            [](int pixels) { return 1.25f * static_cast<float>(pixels); }};
}

std::vector<std::string> LineTexts(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const LaidLine& line : layout.lines) {
        std::string text;
        for (const LaidSegment& segment : line.segments)
            text += segment.text;
        lines.push_back(text);
    }
    return lines;
}

TEST(TextLayoutTest, BreaksLinesAtTheWrapWidth) {
    struct Case {
        const char* text;
        float wrap;  // in characters of 10 pixels
        std::vector<std::string> lines;
    };
    // A wrap of 0 means no limit. Spaces at a break stay on the line they end, even past the
    // width: "one two " has 8 characters in a width of 7. Chinese text may break between
    // characters, and a word longer than the line is split. A final newline opens an empty line,
    // but empty text has no lines at all.
    const Case cases[] = {
        {"one two three", 0, {"one two three"}},
        {"one two three", 7, {"one two ", "three"}},
        {"one two three", 8, {"one two ", "three"}},
        {"one  two", 3, {"one  ", "two"}},
        {"a\nb", 0, {"a", "b"}},
        {"a\n\nb", 0, {"a", "", "b"}},
        {"a\n", 0, {"a", ""}},
        {"abcdefgh", 3, {"abc", "def", "gh"}},
        {"金币一百二十", 4, {"金币一百", "二十"}},
        {"金币 123", 3, {"金币 ", "123"}},
        {"", 5, {}},
    };
    for (const Case& c : cases) {
        const TextLayout layout =
            TextLayout::Lay({{c.text, Color::white(), 20}}, 20, c.wrap * 10, Monospace());
        EXPECT_EQ(LineTexts(layout), c.lines) << c.text << " in " << c.wrap;
    }
}

TEST(TextLayoutTest, RunsShareLinesAndTheTallestSetsTheLine) {
    // The newline sits inside the third run, so that run supplies segments to both lines.
    const std::vector<TextRun> runs = {
        {"3", {1, 0, 0, 1}, 40}, {" gold", Color::white(), 20}, {" coins\nnext", Color::white(), 20.4f}};
    const TextLayout layout = TextLayout::Lay(runs, 20, 0, Monospace());
    ASSERT_EQ(layout.lines.size(), 2u);
    const LaidLine& first = layout.lines[0];
    ASSERT_EQ(first.segments.size(), 3u);
    EXPECT_EQ(first.segments[0].pixels, 40);
    EXPECT_FLOAT_EQ(first.segments[1].x, 20) << "after one 40-pixel character";
    EXPECT_EQ(first.segments[2].run, 2u);
    EXPECT_EQ(first.segments[2].pixels, 20) << "sizes are whole pixels";
    // One character at 20, then 5 and 6 characters at 10 each: 130.
    EXPECT_FLOAT_EQ(first.width, 20 + 5 * 10 + 6 * 10);
    // The 40-pixel run sets the whole line: 0.8 * 40 = 32 and 1.25 * 40 = 50. The second line has
    // 20-pixel text alone, 25 high, which makes 75 together.
    EXPECT_FLOAT_EQ(first.ascent, 32);
    EXPECT_FLOAT_EQ(first.height, 50);
    EXPECT_FLOAT_EQ(layout.lines[1].height, 25);
    EXPECT_FLOAT_EQ(layout.height, 75);
    EXPECT_FLOAT_EQ(layout.width, first.width);
}

TEST(TextLayoutTest, TrailingSpacesDoNotCountInTheWidthAndWrappedLinesDropLeadingOnes) {
    // The wrap width of 30 holds three characters, so the spaces after ab overrun it. They stay in
    // the line's text, but the width counts just the two letters.
    const TextLayout layout = TextLayout::Lay({{"ab   cd", Color::white(), 20}}, 20, 30, Monospace());
    EXPECT_EQ(LineTexts(layout), (std::vector<std::string>{"ab   ", "cd"}));
    EXPECT_FLOAT_EQ(layout.lines[0].width, 20);
    EXPECT_FLOAT_EQ(layout.lines[1].segments[0].x, 0);
}

TEST(TextLayoutTest, EmptyLinesTakeTheLabelsSize) {
    const TextLayout layout = TextLayout::Lay({{"\n", Color::white(), 40}}, 16, 0, Monospace());
    ASSERT_EQ(layout.lines.size(), 2u);
    // Two empty lines at the label's 16 pixels: 2 * 1.25 * 16 = 40. At the run's size of 40 it
    // would be 100.
    EXPECT_FLOAT_EQ(layout.height, 40);
}

}  // namespace
}  // namespace engine
