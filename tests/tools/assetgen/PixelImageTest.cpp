/*
 * Checks drawing, pasting and cropping on small pictures whose expected result is written out as
 * text. Rows turns a picture into one string per line, so a wrong pixel shows up as a wrong
 * character at its place. It marks exact matches of kInk, so a slightly different colour counts as
 * not drawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/assetgen/PixelImage.h"

namespace {

using zumzum::PixelImage;
using zumzum::Rgba;

constexpr Rgba kPaper{255, 255, 255, 255};
constexpr Rgba kInk{10, 20, 30, 255};

// The picture as rows of '#' (ink) and '.' (anything else), easy to compare at a glance.
std::vector<std::string> Rows(const PixelImage& picture) {
    std::vector<std::string> rows;
    for (int y = 0; y < picture.Height(); ++y) {
        std::string row;
        for (int x = 0; x < picture.Width(); ++x)
            row += picture.At(x, y) == kInk ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(PixelImageTest, DrawingIsClippedToThePicture) {
    PixelImage picture(5, 4, kPaper);
    // The rectangle spans x from -2 to 1 and y from -1 to 1, so just the 2 by 2 corner at the
    // origin is left after clipping.
    picture.Fill({-2, -1, 4, 3}, kInk);
    picture.Fill({4, 3, 10, 10}, kInk);
    EXPECT_EQ(Rows(picture), (std::vector<std::string>{"##...", "##...", ".....", "....#"}));
    // Reading outside the picture gives transparent black instead of touching the pixel data.
    EXPECT_EQ(picture.At(-1, 0), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(picture.At(5, 0), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(PixelImage(-3, 2).Bytes().size(), 0u);
}

TEST(PixelImageTest, FrameDrawsABandInsideTheEdge) {
    PixelImage picture(6, 5, kPaper);
    picture.Frame({0, 0, 6, 5}, 1, kInk);
    EXPECT_EQ(Rows(picture), (std::vector<std::string>{"######", "#....#", "#....#", "#....#", "######"}));
    PixelImage thick(6, 5, kPaper);
    // A band of 9 is thicker than the 4 by 3 rectangle, so it fills the rectangle but must not
    // spill over it.
    thick.Frame({1, 1, 4, 3}, 9, kInk);
    EXPECT_EQ(Rows(thick), (std::vector<std::string>{"......", ".####.", ".####.", ".####.", "......"}));
}

TEST(PixelImageTest, PasteAndCropMoveExactlyTheCoveredPixels) {
    PixelImage stamp(2, 2, kInk);
    stamp.Fill({1, 1, 1, 1}, kPaper);
    PixelImage picture(4, 3, kPaper);
    picture.Paste(stamp, 1, 0);
    picture.Paste(stamp, 3, 2);  // only its top-left pixel lands inside
    EXPECT_EQ(Rows(picture), (std::vector<std::string>{".##.", ".#..", "...#"}));
    EXPECT_EQ(Rows(picture.Crop({1, 0, 2, 2})), (std::vector<std::string>{"##", "#."}));
    EXPECT_EQ(Rows(picture.Crop({2, 1, 5, 5})), (std::vector<std::string>{"..", ".#"}));
}

}  // namespace
