// The picture tools: padding to multiples of 4, content bounds and re-centring on a common size.
#include "tools/assettool/PictureTools.h"

#include <gtest/gtest.h>

namespace zumzum {
namespace {

// A transparent picture with one opaque pixel at each given point.
Bitmap WithDots(int width, int height, std::initializer_list<std::pair<int, int>> dots) {
    Bitmap picture = Bitmap::Blank(width, height);
    for (auto [x, y] : dots) {
        // Pixels lie row by row with four bytes each: in a picture 10 wide, the dot (5, 5) starts
        // at byte (5 * 10 + 5) * 4 = 220. Points are not checked, so they must lie inside the
        // picture.
        std::uint8_t* pixel = &picture.pixels[(static_cast<size_t>(y) * width + x) * 4];
        pixel[0] = 200, pixel[1] = 100, pixel[2] = 50, pixel[3] = 255;
    }
    return picture;
}

// A picture whose content bounds are exactly width x height (its corners opaque), inside a margin.
Bitmap WithContent(int width, int height, int margin) {
    // Two opposite corners are enough to fix the bounds. Content of 10 x 8 with margin 1 gives a
    // 12 x 10 picture with dots at (1, 1) and (10, 8).
    return WithDots(width + 2 * margin, height + 2 * margin,
                    {{margin, margin}, {margin + width - 1, margin + height - 1}});
}

TEST(PictureToolsTest, Pad4RoundsUpAndCentresTheSource) {
    // 30 rounds up to 32 and 17 to 20. The three spare rows cannot be split evenly: half of 3 is
    // cut to 1, so one row goes above and two below, and the dot (29, 16) lands on (30, 17).
    const Bitmap source = WithDots(30, 17, {{0, 0}, {29, 16}});
    const Bitmap padded = PictureTools::ModifyPicSize4(&source);
    EXPECT_EQ(padded.width, 32);
    EXPECT_EQ(padded.height, 20);
    // At offset (1, 1): the source's corners land one pixel in, the new border stays transparent.
    EXPECT_EQ(padded.Alpha(1, 1), 255);
    EXPECT_EQ(padded.Alpha(30, 17), 255);
    EXPECT_EQ(padded.Alpha(0, 0), 0);
    EXPECT_EQ(padded.pixels[(1 * 32 + 1) * 4], 200) << "colour copied with the alpha";
    // Sizes that are multiples of 4 already must not grow by another step, unlike the width in
    // ModifyPicSizeByDic below.
    const Bitmap already = Bitmap::Blank(8, 12);
    const Bitmap same = PictureTools::ModifyPicSize4(&already);
    EXPECT_EQ(same.width, 8);
    EXPECT_EQ(same.height, 12);
    // A null source is accepted and gives a picture of a fixed size instead.
    const Bitmap none = PictureTools::ModifyPicSize4(nullptr);
    EXPECT_EQ(none.width, 16);
    EXPECT_EQ(none.height, 16);
}

TEST(PictureToolsTest, ModifyPicSizeCutsWhatFallsOutside) {
    // The dots (0, 0) and (9, 9) would land on (-3, -3) and (6, 6), both outside the 4 x 4 result.
    const Bitmap source = WithDots(10, 10, {{0, 0}, {5, 5}, {9, 9}});
    const Bitmap cut = PictureTools::ModifyPicSize(source, 4, 4);
    // Offset (-3, -3): only the middle dot stays, at (2, 2).
    EXPECT_EQ(cut.Alpha(2, 2), 255);
    // Counting over the whole result also catches a dot that should have been cut but was written
    // to some other pixel.
    int opaque = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            opaque += cut.Alpha(x, y) > 0;
    EXPECT_EQ(opaque, 1);
}

TEST(PictureToolsTest, GetRectCountsBoundsInclusively) {
    // Both end pixels count: 12 - 3 + 1 = 10 across and 9 - 5 + 1 = 5 down.
    const PixelBounds bounds = PictureTools::GetRect(WithDots(20, 20, {{3, 5}, {12, 9}}));
    EXPECT_EQ(bounds.x, 3);
    EXPECT_EQ(bounds.y, 5);
    EXPECT_EQ(bounds.width, 10);
    EXPECT_EQ(bounds.height, 5);
    // With no opaque pixel there is nothing to bound, and the size is zero.
    const PixelBounds empty = PictureTools::GetRect(Bitmap::Blank(6, 6));
    EXPECT_EQ(empty.width, 0);
    EXPECT_EQ(empty.height, 0);
}

TEST(PictureToolsTest, CommonSizeRaisesWidthPastAndHeightToMultiplesOf4) {
    struct Case {
        std::vector<std::pair<int, int>> contents;
        int width, height;
    };
    // The largest width and the largest height are taken separately, even from different pictures:
    // the first case takes 10 from one and 12 from the other. The width 10 then rises to 12, while
    // the height 12 stays.
    const Case cases[] = {
        {{{10, 8}, {7, 12}}, 12, 12},
        {{{8, 8}}, 12, 8},  // a width already a multiple of 4 grows by 4; a height stays
        {{{9, 9}}, 12, 12},
    };
    for (const Case& c : cases) {
        BitmapMap pictures;
        // The margin makes each picture larger than its content, so measuring whole pictures would
        // give other sizes. None of these pictures has the target size already, which the check on
        // the number of results below relies on.
        for (size_t i = 0; i < c.contents.size(); ++i)
            pictures["p" + std::to_string(i)] = WithContent(c.contents[i].first, c.contents[i].second, 1);
        const BitmapMap changed = PictureTools::ModifyPicSizeByDic(pictures);
        ASSERT_EQ(changed.size(), pictures.size());
        for (const auto& [path, picture] : changed) {
            EXPECT_EQ(picture.width, c.width) << path;
            EXPECT_EQ(picture.height, c.height) << path;
        }
    }
}

TEST(PictureToolsTest, CommonSizeLeavesOutPicturesAlreadyThatSize) {
    // The largest content is 10 x 10, which makes the common size 12 x 12. "exact" has that size
    // through its margin, while "small" is 10 x 8 and has to change.
    BitmapMap pictures{{"small", WithContent(10, 8, 0)}, {"exact", WithContent(10, 10, 1)}};
    const BitmapMap changed = PictureTools::ModifyPicSizeByDic(pictures);
    EXPECT_EQ(changed.count("exact"), 0u) << "12 x 12 already";
    ASSERT_EQ(changed.count("small"), 1u);
    EXPECT_EQ(changed.at("small").Alpha(1, 2), 255) << "the 10 x 8 picture centred at (1, 2)";
    // A picture without opaque pixels has no content to measure, so no changed picture comes back.
    BitmapMap blank{{"blank", Bitmap::Blank(5, 5)}};
    EXPECT_TRUE(PictureTools::ModifyPicSizeByDic(blank).empty());
}

TEST(PictureToolsTest, FiltersAndGroups) {
    // One side that is not a multiple of 4 is enough to be picked: 9 x 8 fails by its width and 8
    // x 6 by its height.
    BitmapMap pictures{{"a/one.png", Bitmap::Blank(8, 8)},
                       {"a/two.png", Bitmap::Blank(9, 8)},
                       {"b/three.png", Bitmap::Blank(8, 6)}};
    const BitmapMap odd = PictureTools::PassSizefrom4(pictures);
    EXPECT_EQ(odd.size(), 2u);
    EXPECT_EQ(odd.count("a/one.png"), 0u);
    const auto byFolder = PictureTools::classifyBitmap(pictures);
    ASSERT_EQ(byFolder.size(), 2u);
    EXPECT_EQ(byFolder.at("a").size(), 2u);
    EXPECT_EQ(byFolder.at("b").size(), 1u);
}

}  // namespace
}  // namespace zumzum
