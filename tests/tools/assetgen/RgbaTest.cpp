/*
 * Pins the colour arithmetic to exact channel values, including input outside the usual ranges.
 */
#include <gtest/gtest.h>

#include "tools/assetgen/Rgba.h"

namespace {

using zumzum::Rgba;

TEST(RgbaTest, FromHsvGivesThePrimariesAndWrapsTheHue) {
    struct Case {
        int hue, saturation, value;
        Rgba colour;
    };
    // Hue wraps, so -120 equals 240 and gives blue, while saturation and value are capped at 100.
    // Halves are cut off, not rounded: hue 30 gives a green of 127, from 127.5.
    const Case cases[] = {
        {0, 100, 100, {255, 0, 0}},    {120, 100, 100, {0, 255, 0}},   {240, 100, 100, {0, 0, 255}},
        {60, 100, 100, {255, 255, 0}}, {180, 100, 100, {0, 255, 255}}, {300, 100, 100, {255, 0, 255}},
        {360, 100, 100, {255, 0, 0}},  {-120, 100, 100, {0, 0, 255}},  {30, 100, 100, {255, 127, 0}},
        {200, 0, 50, {127, 127, 127}}, {90, 100, 0, {0, 0, 0}},        {0, 150, 120, {255, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rgba::FromHsv(c.hue, c.saturation, c.value), c.colour)
            << c.hue << " " << c.saturation << " " << c.value;
}

TEST(RgbaTest, MixedWithMovesEveryChannelTheGivenShare) {
    // At 25 percent red moves from 200 to 150 and alpha from 255 to 205. A share above 100 stops
    // at the target colour.
    const Rgba from{200, 0, 100, 255}, to{0, 100, 100, 55};
    EXPECT_EQ(from.MixedWith(to, 0), from);
    EXPECT_EQ(from.MixedWith(to, 100), to);
    EXPECT_EQ(from.MixedWith(to, 50), (Rgba{100, 50, 100, 155}));
    EXPECT_EQ(from.MixedWith(to, 25), (Rgba{150, 25, 100, 205}));
    EXPECT_EQ(from.MixedWith(to, 150), to);
    EXPECT_EQ((Rgba{255, 255, 255}).Luma(), 255);
    EXPECT_EQ((Rgba{0, 0, 0}).Luma(), 0);
    EXPECT_GT((Rgba{0, 255, 0}).Luma(), (Rgba{255, 0, 0}).Luma());
}

}  // namespace
