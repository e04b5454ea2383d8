/*
 * Drives a scroll view with simulated pointer input and checks where its content ends up. The base
 * fixture builds a masked view with a taller column and records each reported position; the
 * derived one adds a movement type, inertia and helpers for flicking and for waiting until the
 * content rests. Positions are read from the content's anchored y, which is 0 at the top and 800
 * at the bottom end, while the normalized position runs the other way, from 1 to 0. Input takes
 * effect as frames run, so a test has to run frames before it looks at the result.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/TemplateInstancer.h"
#include "engine/device/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiComponentRegistration.h"
#include "support/EngineTest.h"
#include "support/UiDriver.h"

namespace engine {
namespace {

using zumzum::test::UiDriver;

// A 400 x 400 view over a 400 x 1200 column whose top starts at the view's top.
class ScrollRectTest : public zumzum::test::EngineTest {
  protected:
    // A test calls this itself rather than through SetUp, so that it can change the screen size
    // first.
    void Build() {
        canvas = UiDriver::BuildCanvas();
        Image* view = UiDriver::AddWidget<Image>(canvas, "Scroll", {400, 400});
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = UiDriver::AddRect(view, "Content", {400, 1200});
        // With anchors and pivot all at the top centre, anchoredPosition.y is the distance
        // scrolled: 0 at the top, 1200 - 400 = 800 at the bottom end. The numbers in the tests
        // rest on this.
        content->SetAnchorMin({0.5f, 1});
        content->SetAnchorMax({0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        // Added last, so nothing that happens while the view is being set up lands in heard.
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
    // The sideways 50 is there to show that it has no effect; the content has no room to move in
    // x.
    UiDriver::Drag(from, from + Vector2{50, 300}, 3);
    EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3f) << "from the press, not from the threshold";
    EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-3f) << "content as wide as the view stays put";
    // 300 of the 800 units are scrolled, and 1 is the top: 1 - 300 / 800 = 0.625.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.625f, 1e-4f);
    // One report for each of the three steps of the drag.
    EXPECT_EQ(heard.size(), 3u);

    // The content stands at 300, so the pull asks for 2300 and is cut to 800.
    UiDriver::Drag(from, from + Vector2{0, 2000}, 2);
    EXPECT_NEAR(content->anchoredPosition().y, 800, 1e-3f) << "held at the bottom end";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
    UiDriver::Drag(from, from + Vector2{0, -2000}, 2);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f) << "held at the top end";

    // The content rests at 0 with 800 units of room below, so a drag of 300 would show if the axis
    // were still on.
    scroll->SetVertical(false);
    UiDriver::Drag(from, from + Vector2{0, 300}, 3);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContent) {
    Build();
    heard.clear();
    // (1 - 0.5) * 800 = 400.
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition().y, 400, 1e-3f);
    // Below the range, so it is held at 0, the bottom end.
    scroll->SetVerticalNormalizedPosition(-1);
    EXPECT_NEAR(content->anchoredPosition().y, 800, 1e-3f);
    // Content as wide as the view cannot move sideways, so this call adds no third report.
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
    // The button's offset counts from the column's centre, 600 below its top, and 600 - 400 = 200.
    button->GetComponent<RectTransform>()->SetAnchoredPosition(
        {0, 400});  // 200 below the top: the view centre
    int clicks = 0;
    button->onClick.push_back(Callback<void()>::FromLambda([&clicks] { ++clicks; }));
    Vector2 from = ViewCentre();
    // Press and release both happen with the pointer starting on the button, yet the drag must go
    // to the scroll view and cancel the click.
    UiDriver::Drag(from, from + Vector2{0, 120}, 4);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content->anchoredPosition().y, 120, 1e-3f);
    // After scrolling by 120 the button's centre is 80 below the view's top, still inside the
    // mask, so the tap can reach it.
    UiDriver::Tap(*button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, DragFollowsThePointerOnAScaledCanvas) {
    // Set before Build, and the view's centre is read after it, so the pointer positions are in
    // this screen's pixels. A drag of 150 pixels is then 300 canvas units.
    Screen::SetSize(540, 960);  // half-size canvas units
    Build();
    Vector2 from = ViewCentre();
    UiDriver::Drag(from, from + Vector2{0, 150}, 3);
    EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-2f);
}

// The content's top below the view's top (positive: scrolled down into the column, negative: past the top).
class ScrollMotionTest : public ScrollRectTest {
  protected:
    // Hides the base Build and calls it first, because the scroll view must exist before it is
    // configured. Both settings are passed explicitly so that no test leans on the defaults.
    void Build(ScrollRect::MovementType type, bool inertia) {
        ScrollRectTest::Build();
        scroll->SetMovementType(type);
        scroll->SetInertia(inertia);
        from = ViewCentre();
    }
    float Scrolled() const { return content->anchoredPosition().y; }
    // Presses, moves by `by` in `steps` frames and releases, like a flick.
    void Flick(Vector2 by, int steps) { UiDriver::Drag(from, from + by, steps); }
    // Runs frames until the content rests (or the limit), returning how many it took.
    int FramesUntilRest(int limit = 600) {
        // A frame runs before the first check, so the result is at least 1. Rest means a velocity
        // of exactly zero; a glide that merely became very slow would use up the limit.
        for (int frame = 1; frame <= limit; ++frame) {
            UiDriver::Frame();
            if (scroll->velocity() == Vector2::zero()) return frame;
        }
        return limit;
    }
    Vector2 from;
};

TEST_F(ScrollMotionTest, WithInertiaAFlickGlidesOnSlowingDownInRealTime) {
    Build(ScrollRect::MovementType::Clamped, true);
    Time::SetTimeScale(0);  // a paused game still scrolls
    Flick({0, 200}, 4);
    const float released = Scrolled();
    // 200 units in 4 / 60 s average 3000 units a second; the low bound leaves room for how the
    // speed is measured.
    EXPECT_GT(scroll->velocity().y, 1000) << "about 200 units in 4 frames of 1/60 s";
    // Distance covered in each frame after the release. These must stay positive and shrink, which
    // tells a slowing glide from a constant one or a sudden stop.
    std::vector<float> steps;
    float last = released;
    for (int frame = 0; frame < 5; ++frame) {
        UiDriver::Frame();
        steps.push_back(Scrolled() - last);
        last = Scrolled();
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_GT(steps[i], 0) << "frame " << i << " still glides down the column";
        if (i > 0) {
            EXPECT_LT(steps[i], steps[i - 1]) << "frame " << i << " slows down";
        }
    }
    EXPECT_FALSE(heard.empty());
    // The release was near 200, leaving about 600 units to the end. A clamped view must stop
    // exactly there and drop its speed as well.
    FramesUntilRest();
    EXPECT_NEAR(Scrolled(), 800, 1e-3f)
        << "the flick was strong enough to reach the bottom end, and stops there";
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
}

TEST_F(ScrollMotionTest, WithoutInertiaTheContentStopsAtTheRelease) {
    Build(ScrollRect::MovementType::Clamped, false);
    Flick({0, 200}, 4);
    const float released = Scrolled();
    UiDriver::Frame();
    EXPECT_EQ(Scrolled(), released);
}

TEST_F(ScrollMotionTest, AGlideCoversTheReleaseSpeedOverTheDecelerationsLogarithm) {
    Build(ScrollRect::MovementType::Clamped, true);
    // The share of the speed left after one second, so a low rate brakes hard and the glide stays
    // far from the bottom end, which would otherwise cut it short.
    scroll->SetDecelerationRate(0.05f);
    UiDriver::Drag(from, from + Vector2{0, 60}, 30);  // 120 units a second
    const float speed = scroll->velocity().y;
    const float released = Scrolled();
    EXPECT_NEAR(speed, 120, 12);
    FramesUntilRest();
    // Speed v * r^t summed over all time gives v / ln(1 / r). Here ln 20 is about 3, so 120 units
    // a second carry the content about 40 units; the tolerance covers frame steps and the cut-off
    // at rest.
    EXPECT_NEAR(Scrolled() - released, speed / std::log(1 / 0.05f), 3);
}

TEST_F(ScrollMotionTest, ElasticStretchesPastAnEndWithResistanceAndSpringsBack) {
    Build(ScrollRect::MovementType::Elastic, false);
    // The pointer is pushed by hand because the stretch has to be read while it is still held
    // down.
    engine::Input::PushPointer(PointerPhase::Down, from, 0);
    UiDriver::Frame();
    float lastStretch = 0;
    for (float pull : {100.0f, 200.0f, 400.0f}) {
        // Each pull is measured from the press point, not from the previous step.
        engine::Input::PushPointer(PointerPhase::Move, from - Vector2{0, pull}, 0);
        UiDriver::Frame();
        // Past the top the anchored y is negative, so the sign is turned to get the stretch.
        const float stretch = -Scrolled();
        EXPECT_GT(stretch, lastStretch) << pull;
        EXPECT_LT(stretch, pull * 0.6f) << pull << ": dragged past the top, the content lags the pointer";
        EXPECT_LT(stretch, 400) << "never more than the view";
        lastStretch = stretch;
    }
    // Released where the last move ended, so letting go adds no movement of its own.
    engine::Input::PushPointer(PointerPhase::Up, from - Vector2{0, 400}, 0);
    UiDriver::Frame();
    // The spring must run on real time too; with scaled time the content would hang where it was
    // released.
    Time::SetTimeScale(0);
    for (int frame = 0; frame < 60; ++frame)
        UiDriver::Frame();
    EXPECT_NEAR(Scrolled(), 0, 0.5f) << "back at the top within a second";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3f);
}

TEST_F(ScrollMotionTest, ElasticWithInertiaGlidesIntoTheEndAndSpringsBack) {
    Build(ScrollRect::MovementType::Elastic, true);
    // (1 - 0.2) * 800 = 640 scrolled.
    scroll->SetVerticalNormalizedPosition(0.2f);  // 160 above the bottom end
    // The drag itself ends near 790, short of the end at 800, so any overshoot comes from the
    // glide.
    Flick({0, 150}, 3);
    float deepest = Scrolled();
    for (int frame = 0; frame < 120; ++frame) {
        UiDriver::Frame();
        deepest = std::max(deepest, Scrolled());
    }
    EXPECT_GT(deepest, 800) << "overshoots the bottom end";
    EXPECT_NEAR(Scrolled(), 800, 0.5f) << "and comes back to it";
}

TEST_F(ScrollMotionTest, UnrestrictedStaysWhereTheDragLeftIt) {
    Build(ScrollRect::MovementType::Unrestricted, false);
    // The content follows the pointer one to one past the top, without the elastic lag, and the
    // next frame must not pull it back.
    Flick({0, -300}, 3);
    EXPECT_NEAR(Scrolled(), -300, 1e-3f);
    UiDriver::Frame();
    EXPECT_NEAR(Scrolled(), -300, 1e-3f);
}

TEST_F(ScrollRectTest, TemplatesSetTheMotion) {
    // Component types are looked up by name, so they have to be registered before the template is
    // built.
    RegisterUiComponents();
    std::vector<std::string> errors;
    GameObject* go = TemplateInstancer::Instantiate(nlohmann::json::parse(R"({
      "name": "Scroll", "transform": {"type": "RectTransform"},
      "components": [{"type": "ScrollRect", "m_MovementType": "Elastic", "m_Elasticity": 0.2,
                      "m_Inertia": true, "m_DecelerationRate": 0.5}]})"),
                                                    nullptr, errors);
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(errors.empty());
    auto* scrollRect = go->GetComponent<ScrollRect>();
    EXPECT_EQ(scrollRect->movementType(), ScrollRect::MovementType::Elastic);
    EXPECT_FLOAT_EQ(scrollRect->elasticity(), 0.2f);
    EXPECT_TRUE(scrollRect->inertia());
    EXPECT_FLOAT_EQ(scrollRect->decelerationRate(), 0.5f);
}

}  // namespace
}  // namespace engine
