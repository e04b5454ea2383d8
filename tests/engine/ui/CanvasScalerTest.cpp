/*
 * Checks how the scale factor turns screen pixels into canvas units, and what that does to
 * rectangles placed on the canvas. The screen size and the scaler's reference and match values
 * give a factor; the canvas rectangle is the screen divided by that factor, while its world
 * corners stay in screen pixels. Other cases cover a later screen change, a canvas nested in
 * another and a canvas with no scaler.
 */
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "support/UiDriver.h"

namespace engine {
namespace {

using zumzum::test::UiDriver;

class CanvasScalerTest : public zumzum::test::EngineTest {};

struct ScreenCase {
    int width, height;
    Vector2 reference;
    // 0 fits the reference width and ignores its height; 1 fits the height and ignores the width.
    float match;
    float scale;
    Vector2 canvasSize;
};

// With match 0, a 1440 x 3120 screen over a width of 1080 gives 1.3333, and 3120 / 1.3333 is 2340
// units of height. With match 1, 2340 / 1920 is 1.21875, which leaves 1080 / 1.21875, about 886
// units, across.
const ScreenCase kScreens[] = {
    {1080, 1920, {1080, 1920}, 0, 1, {1080, 1920}},
    {720, 1280, {1080, 1920}, 0, 720.0f / 1080, {1080, 1920}},
    {1080, 2340, {1080, 1920}, 0, 1, {1080, 2340}},
    {1440, 3120, {1080, 1920}, 0, 1440.0f / 1080, {1080, 2340}},
    {1536, 2048, {1080, 1920}, 0, 1536.0f / 1080, {1080, 1440}},
    // A screen less than twice as tall as wide, with the design width widened to keep 1920 of height.
    {1536, 2048, {1440, 1000}, 0, 1536.0f / 1440, {1440, 1920}},
    {1080, 2340, {1080, 1920}, 1, 2340.0f / 1920, {1080 * 1920.0f / 2340, 1920}},
};

TEST_F(CanvasScalerTest, CanvasIsTheDesignWidthAcrossAndScreenPixelsInTheWorld) {
    for (const ScreenCase& c : kScreens) {
        Engine::Reset();
        Screen::SetSize(c.width, c.height);
        Canvas* canvas = UiDriver::BuildCanvas();
        auto* scaler = canvas->GetComponent<CanvasScaler>();
        // No frame runs after these setters, so the new factor and size must already show when
        // they are read below.
        scaler->SetReferenceResolution(c.reference);
        scaler->SetMatchWidthOrHeight(c.match);
        auto* rect = canvas->GetComponent<RectTransform>();
        std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f) << what;
        EXPECT_NEAR(rect->rect().width, c.canvasSize.x, 1e-2f) << what;
        EXPECT_NEAR(rect->rect().height, c.canvasSize.y, 1e-2f) << what;
        auto corners = rect->GetWorldCorners();
        EXPECT_NEAR(corners[0].x, 0, 1e-2f) << what;
        EXPECT_NEAR(corners[0].y, 0, 1e-2f) << what;
        EXPECT_NEAR(corners[2].x, c.width, 1e-2f) << what;
        EXPECT_NEAR(corners[2].y, c.height, 1e-2f) << what;

        // A 100-unit square in the top-right corner covers the screen's top-right corner.
        RectTransform* badge = UiDriver::AddRect(canvas, "Badge", {100, 100});
        badge->SetAnchorMin({1, 1});
        badge->SetAnchorMax({1, 1});
        badge->SetPivot({1, 1});
        badge->SetAnchoredPosition({0, 0});
        EXPECT_NEAR(badge->GetWorldCorners()[2].x, c.width, 1e-2f) << what;
        // The badge is 100 units wide, so its width in pixels grows with the factor: at 720 x 1280
        // it is 66.67, and its left edge lies at 653.33.
        EXPECT_NEAR(badge->GetWorldCorners()[0].x, c.width - 100 * c.scale, 1e-2f) << what;
    }
}

TEST_F(CanvasScalerTest, CanvasFollowsAScreenChangeAtTheNextFrame) {
    Canvas* canvas = UiDriver::BuildCanvas();
    RectTransform* bar = UiDriver::AddRect(canvas, "Bar", {0, 100});
    bar->SetAnchorMin({0, 1});
    bar->SetAnchorMax({1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetAnchoredPosition({0, -50});
    Screen::SetSize(1080, 2340);
    // The canvas was built before the size changed and is fitted again in this frame.
    UiDriver::Frame();
    auto* rect = canvas->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(rect->rect().height, 2340);
    EXPECT_EQ(bar->anchoredPosition(), (Vector2{0, -50})) << "children keep their anchored positions";
    // The bar hangs from the canvas's top edge, so its top moves up with it to 2290.
    EXPECT_FLOAT_EQ(bar->GetWorldCorners()[1].y, 2340 - 50);
}

TEST_F(CanvasScalerTest, NestedCanvasIsNotFittedToTheScreen) {
    Canvas* root = UiDriver::BuildCanvas();
    RectTransform* popup = UiDriver::AddRect(root, "Popup", {300, 200}, {50, 0});
    auto* nested = popup->gameObject()->AddComponent<Canvas>();
    // Sorting on its own does not make the nested canvas a root, and only its place in the
    // hierarchy counts for that.
    nested->SetOverrideSorting(true);
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_TRUE(nested->SortsOnItsOwn());
    UiDriver::Frame();
    EXPECT_EQ(popup->sizeDelta(), (Vector2{300, 200}));
    EXPECT_EQ(popup->anchoredPosition(), (Vector2{50, 0}));
}

TEST_F(CanvasScalerTest, CanvasWithoutScalerKeepsItsOwnFactor) {
    Screen::SetSize(1440, 2560);
    auto* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Canvas>();
    EXPECT_FLOAT_EQ(canvas->GetComponent<RectTransform>()->rect().width, 1440);
    canvas->SetScaleFactor(2);
    // A factor of zero is ignored and 2 stays in force, so the width is 1440 / 2 = 720.
    canvas->SetScaleFactor(0);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    EXPECT_FLOAT_EQ(canvas->GetComponent<RectTransform>()->rect().width, 720);
}

}  // namespace
}  // namespace engine
