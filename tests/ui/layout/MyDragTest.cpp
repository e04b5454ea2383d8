// A dragged picture keeps the point where it was taken hold of under the pointer.
#include "ui/layout/MyDrag.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "support/UiDriver.h"

namespace zumzum::test {
namespace {

using engine::RectTransform;
using engine::Vector2;

// Drags and taps a 200 x 200 picture inside an 800 x 800 area by simulated pointer input. Set-up
// adds MyDrag without naming a canvas and runs a frame before the first gesture. Results are read
// as anchored positions and compared with the pointer's travel.
class MyDragTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Canvas* canvas = UiDriver::BuildCanvas();
        area = UiDriver::AddRect(canvas, "Area", {800, 800});
        picture = UiDriver::AddWidget<engine::Image>(area, "Picture", {200, 200}, {50, -30})
                      ->GetComponent<RectTransform>();
        drag = picture->gameObject()->AddComponent<MyDrag>();
        UiDriver::Frame();
    }
    RectTransform* area = nullptr;
    RectTransform* picture = nullptr;
    MyDrag* drag = nullptr;
};

TEST_F(MyDragTest, ThePictureFollowsThePointerFromWhereItWasHeld) {
    const Vector2 start = picture->anchoredPosition();
    // Held away from the centre, so a picture that snapped its centre to the pointer would end up
    // off by (60, -40).
    const Vector2 held = picture->WorldCenter() + Vector2{60, -40};  // off centre
    const float scale = area->lossyScale().x;
    UiDriver::Drag(held, held + Vector2{300, 150}, 5);
    const Vector2 moved = picture->anchoredPosition() - start;
    // Pointer travel is divided by the area's scale to get local units: at a scale of 0.5, 300
    // across would be 600 locally.
    EXPECT_NEAR(moved.x, 300 / scale, 0.01f);
    EXPECT_NEAR(moved.y, 150 / scale, 0.01f);
    EXPECT_EQ(drag->offset, Vector2{}) << "the hold is forgotten on release";
    EXPECT_EQ(drag->canvas.Get(), area) << "the parent rect by default";
}

TEST_F(MyDragTest, ATapLeavesThePictureWhereItIs) {
    const Vector2 start = picture->anchoredPosition();
    UiDriver::Tap(*picture);
    EXPECT_EQ(picture->anchoredPosition(), start);
    EXPECT_EQ(drag->offset, Vector2{});
}

}  // namespace
}  // namespace zumzum::test
