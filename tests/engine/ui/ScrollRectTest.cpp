#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/device/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "support/EngineTest.h"
#include "support/UiDriver.h"

namespace engine {
namespace {

using zumzum::test::UiDriver;

// A 400 x 400 view over a 400 x 1200 column whose top starts at the view's top.
class ScrollRectTest : public zumzum::test::EngineTest {
  protected:
    void Build() {
        canvas = UiDriver::BuildCanvas();
        Image* view = UiDriver::AddWidget<Image>(canvas, "Scroll", {400, 400});
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = UiDriver::AddRect(view, "Content", {400, 1200});
        content->SetAnchorMin({0.5f, 1});
        content->SetAnchorMax({0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->onValueChanged.push_back(
            Callback<void(Vector2)>::FromLambda([this](Vector2 p) { heard.push_back(p); }));
    }
    Vector2 ViewCentre() const { return scroll->GetComponent<RectTransform>()->WorldCenter(); }

    Canvas* canvas = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vector2> heard;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointerWithinItsEnds) {
    Build();
    EXPECT_EQ(scroll->normalizedPosition(), (Vector2{0, 1})) << "at the top; not wider than the view";
    Vector2 from = ViewCentre();
    UiDriver::Drag(from, from + Vector2{50, 300}, 3);
    EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3f) << "from the press, not from the threshold";
    EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-3f) << "content as wide as the view stays put";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.625f, 1e-4f);
    EXPECT_EQ(heard.size(), 3u);

    UiDriver::Drag(from, from + Vector2{0, 2000}, 2);
    EXPECT_NEAR(content->anchoredPosition().y, 800, 1e-3f) << "held at the bottom end";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
    UiDriver::Drag(from, from + Vector2{0, -2000}, 2);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f) << "held at the top end";

    scroll->SetVertical(false);
    UiDriver::Drag(from, from + Vector2{0, 300}, 3);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContent) {
    Build();
    heard.clear();
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition().y, 400, 1e-3f);
    scroll->SetVerticalNormalizedPosition(-1);
    EXPECT_NEAR(content->anchoredPosition().y, 800, 1e-3f);
    scroll->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-3f);
    ASSERT_EQ(heard.size(), 2u) << "only moves are reported";
    EXPECT_NEAR(heard[0].y, 0.5f, 1e-4f);
    EXPECT_NEAR(heard[1].y, 0, 1e-4f);
}

TEST_F(ScrollRectTest, ButtonInsideScrollsWhenDraggedAndClicksWhenTapped) {
    Build();
    auto* button =
        UiDriver::AddWidget<Image>(content, "Item", {300, 100})->gameObject()->AddComponent<Button>();
    button->GetComponent<RectTransform>()->SetAnchoredPosition(
        {0, 400});  // 200 below the top: the view centre
    int clicks = 0;
    button->onClick.push_back(Callback<void()>::FromLambda([&clicks] { ++clicks; }));
    Vector2 from = ViewCentre();
    UiDriver::Drag(from, from + Vector2{0, 120}, 4);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content->anchoredPosition().y, 120, 1e-3f);
    UiDriver::Tap(*button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, DragFollowsThePointerOnAScaledCanvas) {
    Screen::SetSize(540, 960);  // half-size canvas units
    Build();
    Vector2 from = ViewCentre();
    UiDriver::Drag(from, from + Vector2{0, 150}, 3);
    EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-2f);
}

}  // namespace
}  // namespace engine
