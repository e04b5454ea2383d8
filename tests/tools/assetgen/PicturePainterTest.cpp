// Placeholder pictures as painted: the name plate, a body without one, and a disc on a transparent ground.
#include "tools/assetgen/PicturePainter.h"

#include <gtest/gtest.h>

#include "tools/assetgen/LabelPainter.h"

namespace {

using zumzum::PicturePainter;
using zumzum::PictureRecipe;
using zumzum::Rgba;

constexpr Rgba kFill{200, 60, 60, 255};
constexpr Rgba kRim{40, 40, 40, 255};
constexpr Rgba kClear{0, 0, 0, 0};

TEST(PicturePainterTest, ALabelledBodyShowsItsNamePlateAndAnUnlabelledOneOnlyItsBody) {
    PictureRecipe recipe{.width = 64, .height = 64, .fill = kFill, .border = kRim, .borderWidth = 4};
    const zumzum::PixelImage named = PicturePainter::Paint(recipe, "ab");
    EXPECT_EQ(named.At(0, 0), kRim);
    const Rgba middle = named.At(32, 32);
    EXPECT_TRUE(middle == zumzum::LabelPainter::kPlate || middle == zumzum::LabelPainter::kInk)
        << "the middle shows the name plate";
    recipe.labelled = false;
    const zumzum::PixelImage plain = PicturePainter::Paint(recipe, "ab");
    EXPECT_EQ(plain.At(0, 0), kRim);
    for (int x = 4; x < 60; x += 7)
        EXPECT_EQ(plain.At(x, 32), kFill) << x;
}

TEST(PicturePainterTest, ARoundPictureIsADiscWithARimOnATransparentGround) {
    const PictureRecipe recipe{.width = 40,
                               .height = 40,
                               .fill = kFill,
                               .border = kRim,
                               .borderWidth = 3,
                               .round = true,
                               .labelled = true};
    const zumzum::PixelImage disc = PicturePainter::Paint(recipe, "never drawn");
    struct Case {
        int x, y;
        Rgba colour;
        const char* where;
    };
    const Case cases[] = {
        {0, 0, kClear, "corner"},           {39, 39, kClear, "far corner"},
        {5, 5, kClear, "outside the disc"}, {20, 20, kFill, "centre"},
        {20, 1, kRim, "top of the rim"},    {0, 20, kRim, "left of the rim"},
        {20, 5, kFill, "inside the rim"},   {39, 20, kRim, "right of the rim"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(disc.At(c.x, c.y), c.colour) << c.where;
}

}  // namespace
