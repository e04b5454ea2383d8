/*
 * Checks the path-based half of UiDriver against a small real canvas: a panel in the middle with a
 * button on it, built anew for each test. The tests change that tree through the engine's own
 * components and then compare what the driver reports, including its answers for hidden and absent
 * objects. Positions and sizes are written as plain pixels, which holds because the fixture fixes
 * the canvas scale at 1.
 */
#include "support/UiDriver.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace zumzum::test {
namespace {

class UiDriverTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = UiDriver::BuildCanvas();
        canvas->SetScaleFactor(1);
        // With the scaler off, later frames don't replace the factor of 1 set above, so one canvas
        // unit stays one screen pixel.
        canvas->GetComponent<engine::CanvasScaler>()->SetEnabled(false);
        panel = UiDriver::AddRect(canvas, "Panel", {600, 800});
        // The button is 100 by 50, its centre 200 right of and 300 above the panel's centre; the
        // screen rectangle test relies on these numbers.
        button = UiDriver::AddWidget<engine::Button>(panel, "Btn_Close", {100, 50}, {200, 300});
        button->gameObject()->AddComponent<engine::Image>();
        button->onClick.push_back(engine::Callback<void()>::FromLambda([this] { ++clicks; }));
        // One frame runs before the test body, so the new objects have been through a tick before
        // the first tap or reading.
        UiDriver::Frame();
    }
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* panel = nullptr;
    engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(UiDriverTest, TapsByPathAndFailsOnAMissingOrHiddenObject) {
    UiDriver::Tap("Canvas/Panel/Btn_Close");
    EXPECT_EQ(clicks, 1);

    // EXPECT_NONFATAL_FAILURE passes only if the statement raises exactly one non-fatal failure
    // containing that text, so the driver must report the problem once and then stop.
    EXPECT_NONFATAL_FAILURE(UiDriver::Tap("Canvas/Panel/Btn_Missing"), "no such object");
    // Hiding the parent and not the button shows that the check covers the whole chain of parents.
    // The count staying at 1 proves that no press was sent.
    panel->gameObject()->SetActive(false);
    EXPECT_NONFATAL_FAILURE(UiDriver::Tap("Canvas/Panel/Btn_Close"), "hidden");
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiDriverTest, DragsByPathFromTheObjectsCentre) {
    auto* view = UiDriver::AddWidget<engine::ScrollRect>(panel, "View", {400, 400});
    view->gameObject()->AddComponent<engine::Image>();
    // The content is 800 taller than its view and starts at the top, so a drag of 150 upwards
    // stays well inside the scroll range and the content can follow it one to one.
    engine::RectTransform* content = UiDriver::AddRect(view, "Content", {400, 1200});
    view->SetContent(content);
    view->SetHorizontal(false);
    view->SetVerticalNormalizedPosition(1);
    const float before = UiDriver::ScreenRect("Canvas/Panel/View/Content").y;

    // The default of 5 steps makes each move 30 pixels, a frame apiece.
    UiDriver::DragBy("Canvas/Panel/View", {0, 150});

    EXPECT_NEAR(UiDriver::ScreenRect("Canvas/Panel/View/Content").y - before, 150, 0.5f);
}

TEST_F(UiDriverTest, ReadsActiveInTheHierarchy) {
    EXPECT_TRUE(UiDriver::IsActive("Canvas/Panel/Btn_Close"));
    panel->gameObject()->SetActive(false);
    EXPECT_FALSE(UiDriver::IsActive("Canvas/Panel/Btn_Close"));
    // `IsActive` answers false for hidden and for absent objects alike; `Object` tells the two
    // apart.
    EXPECT_NE(UiDriver::Object("Canvas/Panel/Btn_Close"), nullptr) << "inactive objects are still found";
    EXPECT_FALSE(UiDriver::IsActive("Canvas/Nothing"));
}

TEST_F(UiDriverTest, ReadsTheTextAsShown) {
    auto* label = UiDriver::AddWidget<engine::Text>(panel, "Label", {200, 50});
    label->SetText("<color=#ff0000>12</color> gold");
    EXPECT_EQ(UiDriver::TextOf("Canvas/Panel/Label"), "12 gold");
    EXPECT_EQ(UiDriver::TextOf("Canvas/Panel/Btn_Close"), "") << "no label there";
}

TEST_F(UiDriverTest, AlphaMultipliesTheGroupsUpTheChain) {
    panel->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    button->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.4f);
    // 0.5 from the panel times 0.4 from the button gives 0.2. The canvas lies above both groups
    // and keeps 1, while a path that leads nowhere gives 0.
    EXPECT_FLOAT_EQ(UiDriver::AlphaOf("Canvas/Panel/Btn_Close"), 0.2f);
    EXPECT_FLOAT_EQ(UiDriver::AlphaOf("Canvas/Panel"), 0.5f);
    EXPECT_FLOAT_EQ(UiDriver::AlphaOf("Canvas"), 1.0f);
    EXPECT_FLOAT_EQ(UiDriver::AlphaOf("Canvas/Nothing"), 0.0f);
}

TEST_F(UiDriverTest, ReadsFillAndSprite) {
    auto* image = button->GetComponent<engine::Image>();
    image->SetSprite("btn_close");
    image->SetType(engine::Image::Type::Filled);
    image->SetFillAmount(0.25f);
    EXPECT_FLOAT_EQ(UiDriver::FillOf("Canvas/Panel/Btn_Close"), 0.25f);
    EXPECT_EQ(UiDriver::SpriteOf("Canvas/Panel/Btn_Close"), "btn_close");
    // The panel exists but carries no image, so these are the fallback values for a missing
    // component, not for a missing object.
    EXPECT_FLOAT_EQ(UiDriver::FillOf("Canvas/Panel"), -1.0f);
    EXPECT_EQ(UiDriver::SpriteOf("Canvas/Panel"), "");
}

TEST_F(UiDriverTest, ScreenRectFollowsParentsScaleAndPosition) {
    // The panel sits at the canvas centre, so this point is also the origin of the button's
    // offset.
    const engine::Vector2 screen = canvas->GetComponent<engine::RectTransform>()->WorldCenter();
    // Halving the panel halves the button's size, 100 by 50 to 50 by 25, and also its offset,
    // (200, 300) to (100, 150).
    panel->SetLocalScale({0.5f, 0.5f, 1});
    const engine::Rect r = UiDriver::ScreenRect("Canvas/Panel/Btn_Close");
    EXPECT_FLOAT_EQ(r.width, 50);
    EXPECT_FLOAT_EQ(r.height, 25);
    EXPECT_FLOAT_EQ(r.center().x, screen.x + 100);
    EXPECT_FLOAT_EQ(r.center().y, screen.y + 150);
    EXPECT_EQ(UiDriver::ScreenRect("Canvas/Nothing"), engine::Rect{});
}

}  // namespace
}  // namespace zumzum::test
