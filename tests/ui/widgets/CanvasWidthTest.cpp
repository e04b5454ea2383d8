/*
 * Checks the design-space sizes that CanvasWidth works out from the screen when it wakes and
 * publishes as static values. The screen is set first, then a canvas is built, and the values are
 * read straight after waking with no frame in between. They outlive the canvas, so they are reset
 * between cases and after each test.
 */
#include "ui/widgets/CanvasWidth.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "support/EngineTest.h"

namespace zumzum::test {
namespace {

class CanvasWidthTest : public EngineTest {
  protected:
    void TearDown() override {
        CanvasWidth::ResetMetrics();
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        EngineTest::TearDown();
    }
};

TEST_F(CanvasWidthTest, TheDesignWidthStays1080OnTallScreensAndWidensOnShorterOnes) {
    struct Case {
        int screenWidth, screenHeight;
        float width, height, scaleWidth, scaleHeight;
        engine::Vector2 reference;
    };
    // The third screen has a ratio of 1536 / 2048 = 0.75, so the height is held at 1920 and the
    // width grows to 0.75 * 1920 = 1440. The first two keep the width at 1080.
    const Case cases[] = {
        {1080, 1920, 1080, 1920, 1, 1920.0f / 2340, {1080, 1000}},
        {1080, 2340, 1080, 2340, 1, 1, {1080, 1920}},
        {1536, 2048, 1440, 1920, 1440.0f / 1080, 1920.0f / 2340, {1440, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenHeight);
        engine::Screen::SetSize(c.screenWidth, c.screenHeight);
        engine::Screen::SetSafeArea({0, 0, static_cast<float>(c.screenWidth), c.screenHeight - 100.0f});
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        // Kept inactive so that CanvasWidth wakes only once the scaler is beside it.
        canvas->SetActive(false);
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        canvas->AddComponent<CanvasWidth>();
        canvas->SetActive(true);
        EXPECT_FLOAT_EQ(CanvasWidth::width, c.width);
        EXPECT_FLOAT_EQ(CanvasWidth::height, c.height);
        EXPECT_FLOAT_EQ(CanvasWidth::scaleWidth, c.scaleWidth);
        EXPECT_FLOAT_EQ(CanvasWidth::scaleHeight, c.scaleHeight);
        // For the third case this is 1948 / 2048 * 1920 = 1826.25.
        EXPECT_FLOAT_EQ(CanvasWidth::safeHeight, (c.screenHeight - 100.0f) / c.screenHeight * c.height);
        EXPECT_EQ(scaler->referenceResolution(), c.reference);
        engine::Object::Destroy(canvas);
        CanvasWidth::ResetMetrics();
    }
}

TEST_F(CanvasWidthTest, WithoutAScalerTheWidthKeepsItsValueAndAScreenWithoutSizeChangesNothing) {
    engine::Screen::SetSize(1000, 1000);
    engine::GameObject::Create("Canvas")->AddComponent<CanvasWidth>();
    EXPECT_FLOAT_EQ(CanvasWidth::width, 1080);
    EXPECT_FLOAT_EQ(CanvasWidth::height, 1080);
    // A screen of 0 by 0 gives no ratio to work with, so the height must stay at the 1080 computed
    // for the canvas above.
    engine::Screen::SetSize(0, 0);
    engine::GameObject::Create("Canvas")->AddComponent<CanvasWidth>();
    EXPECT_FLOAT_EQ(CanvasWidth::height, 1080);
}

}  // namespace
}  // namespace zumzum::test
