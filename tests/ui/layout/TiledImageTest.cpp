// A tiled picture repeats at its own pixel size and follows its rectangle's size changes.
#include "ui/layout/TiledImage.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "support/UiDriver.h"
#include "ui/UiFixture.h"

namespace zumzum::test {
namespace {

using engine::Rect;
using engine::Vector2;

// Checks the repeat rectangle first as plain arithmetic and then on live images. TileRect gets
// sizes, scale and the present rectangle as arguments, so the table needs no canvas; the fixture
// test then shows that a frame applies the same sum after a texture or size change.
TEST(TiledImageRect, RepeatsAtThePicturesPixelSizeTimesTheCanvasScale) {
    struct Case {
        Vector2 rectSize, textureSize;
        float scale;
        Rect expected;
    };
    const Rect present{0.25f, 0.25f, 2, 2};
    // Repeats are rect size / texture size * scale: 320 / 64 * 0.5 = 2.5 across and 128 / 32 * 0.5
    // = 2 down in the second case.
    const Case cases[] = {
        {{320, 128}, {64, 64}, 1, {0, 0, 5, 2}},
        {{320, 128}, {64, 32}, 0.5f, {0, 0, 2.5f, 2}},
        {{0, 0}, {64, 64}, 1, {0, 0, 0, 0}},
        {{320, 128}, {0, 64}, 1, present},  // a picture without size keeps what it has
    };
    for (const Case& c : cases)
        EXPECT_EQ(TiledImage::TileRect(c.rectSize, c.textureSize, c.scale, present), c.expected)
            << c.rectSize.x << "x" << c.rectSize.y;
}

class TiledImageTest : public UiFixture {};

TEST_F(TiledImageTest, TheTextureRectangleFollowsTheRectangleWithTheShippedPicturesSize) {
    engine::Canvas* canvas = UiDriver::BuildCanvas("Tiles");
    auto* image = UiDriver::AddWidget<TiledImage>(canvas, "Floor", {320, 128});
    image->SetTexture("field_disc");  // a 64 x 64 picture
    auto* unknown = UiDriver::AddWidget<TiledImage>(canvas, "Unknown", {320, 128});
    unknown->SetTexture("no_such_picture");
    Frames(1);
    // Read from the canvas rather than assumed, as the expected repeats grow with it.
    const float scale = canvas->scaleFactor();
    EXPECT_EQ(image->uvRect(), (Rect{0, 0, 5 * scale, 2 * scale}));
    EXPECT_EQ(unknown->uvRect(), (Rect{0, 0, 1, 1})) << "no size known, nothing changes";

    image->rectTransform()->SetSizeDelta({640, 64});
    Frames(1);
    // 640 / 64 = 10 across and 64 / 64 = 1 down, before the scale.
    EXPECT_EQ(image->uvRect(), (Rect{0, 0, 10 * scale, 1 * scale}));
}

}  // namespace
}  // namespace zumzum::test
