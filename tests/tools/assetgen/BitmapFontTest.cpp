#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tools/assetgen/BitmapFont.h"
#include "tools/assetgen/LabelPainter.h"

namespace {

using zumzum::BitmapFont;
using zumzum::PixelImage;
using zumzum::Rgba;

std::vector<bool> DotsOf(char c) {
    std::vector<bool> dots;
    for (int row = 0; row < BitmapFont::kGlyphHeight; ++row)
        for (int column = 0; column < BitmapFont::kGlyphWidth; ++column)
            dots.push_back(BitmapFont::Dot(c, column, row));
    return dots;
}

TEST(BitmapFontTest, EveryPrintableCharacterHasItsOwnGlyphAndOthersShowAsQuestionMark) {
    std::set<std::vector<bool>> seen;
    for (char c = ' '; c <= '~'; ++c) {
        const std::vector<bool> dots = DotsOf(c);
        EXPECT_EQ(std::count(dots.begin(), dots.end(), true) == 0, c == ' ') << "'" << c << "'";
        EXPECT_TRUE(seen.insert(dots).second) << "'" << c << "' looks like an earlier character";
    }
    EXPECT_EQ(DotsOf('\t'), DotsOf('?'));
    EXPECT_EQ(DotsOf(static_cast<char>(0xE4)), DotsOf('?'));
    EXPECT_FALSE(BitmapFont::Dot('#', -1, 0));
    EXPECT_FALSE(BitmapFont::Dot('#', BitmapFont::kGlyphWidth, 0));
    EXPECT_FALSE(BitmapFont::Dot('#', 0, BitmapFont::kGlyphHeight));
}

TEST(BitmapFontTest, TextWidthCountsTheGapsBetweenGlyphsOnly) {
    EXPECT_EQ(BitmapFont::TextWidth("", 3), 0);
    EXPECT_EQ(BitmapFont::TextWidth("A", 1), 5);
    EXPECT_EQ(BitmapFont::TextWidth("AB", 1), 11);
    EXPECT_EQ(BitmapFont::TextWidth("AB", 3), 33);
}

// Every pixel of the cells of `text` drawn from (x, y) at `scale` is `ink` on a dot and `paper` elsewhere.
void ExpectGlyphsAt(const PixelImage& picture, std::string_view text, int x, int y, int scale, Rgba ink,
                    Rgba paper) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int left = x + static_cast<int>(i) * BitmapFont::kAdvance * scale;
        for (int py = y; py < y + BitmapFont::kGlyphHeight * scale; ++py)
            for (int px = left; px < left + BitmapFont::kGlyphWidth * scale; ++px) {
                const bool dot = BitmapFont::Dot(text[i], (px - left) / scale, (py - y) / scale);
                ASSERT_EQ(picture.At(px, py), dot ? ink : paper)
                    << "'" << text[i] << "' at " << px << "," << py;
            }
    }
}

TEST(BitmapFontTest, DrawPutsEachGlyphInItsOwnScaledCell) {
    const Rgba paper{255, 255, 255, 255}, ink{200, 0, 0, 255};
    PixelImage picture(60, 30, paper);
    BitmapFont::Draw(picture, "Hi!", 3, 5, 2, ink);
    ExpectGlyphsAt(picture, "Hi!", 3, 5, 2, ink, paper);
    // Nothing beyond the three cells.
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (x < 3 || y < 5 || x >= 3 + BitmapFont::TextWidth("Hi!", 2) || y >= 5 + 14) {
                ASSERT_EQ(picture.At(x, y), paper) << x << "," << y;
            }
}

// A label of one glyph: the ink must cover exactly the glyph's dots, each a scale x scale square.
TEST(BitmapFontTest, ALabelPutsInkExactlyOnTheDotsOfItsGlyph) {
    const Rgba background{90, 140, 200, 255};
    for (char glyph : {'W', 'A', '7'}) {
        PixelImage picture(120, 80, background);
        zumzum::LabelPainter::Paint(picture, std::string(1, glyph), {0, 0, 120, 80});
        int left = picture.Width(), top = picture.Height(), right = -1;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                if (picture.At(x, y) == zumzum::LabelPainter::kInk) {
                    left = std::min(left, x), top = std::min(top, y), right = std::max(right, x);
                }
        ASSERT_GE(right, 0) << "no ink for '" << glyph << "'";
        // The glyphs used here touch the top, left and right of their cell, so the ink's box starts the cell.
        const int scale = (right - left + 1) / BitmapFont::kGlyphWidth;
        ASSERT_EQ(scale, zumzum::LabelPainter::kLargestScale);
        ExpectGlyphsAt(picture, std::string(1, glyph), left, top, scale, zumzum::LabelPainter::kInk,
                       zumzum::LabelPainter::kPlate);
        EXPECT_EQ(picture.At(0, 0), background);
    }
}

}  // namespace
