// Backgrounds sized to the screen's shape, and the adjustor that only records the screen.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "support/EngineTest.h"
#include "ui/layout/BackgroundFullScreen.h"
#include "ui/layout/UIBackgroundAdjustor.h"

namespace zumzum::test {
namespace {

using engine::Vector2;

// Feeds screen and sprite sizes to the pure fitting function and compares the result with
// hand-worked sizes, then creates an adjustor and reads back the screen it recorded. The first
// part needs no engine, so it uses no fixture.
TEST(BackgroundFullScreenFit, ScreensBelowTheTallRatioTakeTheWidthAndTallerOnesTheHeight) {
    struct Case {
        int width, height;
        Vector2 sprite, size;
    };
    // In the second row the height is 640 x 2436 / 1125 = 1385.8 and the width follows the
    // sprite's shape: 750 x 1385.8 / 1334 = 779.1. The fourth and fifth rows enclose the limit
    // between the two branches, 1135 / 640 being tall and 1134 / 640 not.
    const Case cases[] = {
        {1080, 1920, {720, 1280}, {640, 640.0f * 1920 / 1080}},  // 1.777..: tall, height 640 x 1920 / 1080
        {1125, 2436, {750, 1334}, {750.0f * 640 * 2436 / 1125 / 1334, 640.0f * 2436 / 1125}},
        {700, 1000, {640, 1136}, {795, 1136.0f * 795 / 640}},  // 1.43: width 700 x 1136 / 1000 in whole units
        {640, 1135, {640, 1136}, {640.0f * 1135 / 1136, 1135}},  // exactly the ratio: tall
        {640, 1134, {640, 1136}, {641, 1136.0f * 641 / 640}},  // just below: 640 x 1136 / 1134 = 641.1 -> 641
        {0, 1920, {720, 1280}, {0, 0}},                        // no screen
        {1080, 1920, {0, 1280}, {0, 0}},                       // no sprite
    };
    for (const Case& c : cases) {
        const Vector2 size = BackgroundFullScreen::FittedSize(c.width, c.height, c.sprite);
        EXPECT_NEAR(size.x, c.size.x, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(size.y, c.size.y, 0.01f) << c.width << "x" << c.height;
    }
}

class BackgroundAdjustorTest : public EngineTest {};

TEST_F(BackgroundAdjustorTest, RecordsTheScreenAtCreationAndKeepsItsDefaults) {
    // Must come before the component is added, as the size is recorded at creation.
    engine::Screen::SetSize(1242, 2688);
    auto* adjustor = engine::GameObject::Create("Bg")->AddComponent<UIBackgroundAdjustor>();
    EXPECT_EQ(adjustor->device_width, 1242);
    EXPECT_EQ(adjustor->device_height, 2688);
    EXPECT_EQ(adjustor->adjustMode, AdjustMode::AdjustMode_Scale);
    EXPECT_EQ(adjustor->resourceType, AdjustResourceType::AdjustResourceType_Bg);
}

}  // namespace
}  // namespace zumzum::test
