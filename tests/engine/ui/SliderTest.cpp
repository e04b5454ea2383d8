/*
 * Checks how a slider holds its value within a range, whom it tells about changes and how it moves
 * its fill and handle. The fixture creates a bare slider and records each value its handlers hear.
 * Changing the range or the rounding can move the value just as setting it does, so the order of
 * the calls matters in these tests.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class SliderTest : public zumzum::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        slider = GameObject::CreateWith<RectTransform>("Slider")->AddComponent<Slider>();
        slider->onValueChanged.push_back(
            Callback<void(float)>::FromLambda([this](float v) { reported.push_back(v); }));
    }
    Slider* slider = nullptr;
    std::vector<float> reported;
};

struct ValueCase {
    float min, max;
    bool whole;
    float set, stored;
};

TEST_F(SliderTest, ValueIsHeldInTheRangeAndRoundedForWholeNumbers) {
    // Halves round away from zero: 3.5 gives 4 and -2.5 gives -3. A range given backwards, 10..0,
    // still holds the value between its two bounds.
    const ValueCase cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, -3, 0},   {0, 1, false, 7, 1},
        {0, 10, true, 3.4f, 3},      {0, 10, true, 3.5f, 4}, {0, 10, true, 12.7f, 10},
        {-5, 5, true, -2.5f, -3},    {10, 0, false, 12, 10}, {10, 0, false, -1, 0},
        {10, 0, true, 4.6f, 5},
    };
    // One slider serves all cases, so range and rounding are set before the value; whatever the
    // previous case left is then overwritten.
    for (const ValueCase& c : cases) {
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.stored)
            << c.set << " in " << c.min << ".." << c.max << (c.whole ? " whole" : "");
    }
}

TEST_F(SliderTest, RangeChangesPullTheValueInAndHandlersHearOnlyChanges) {
    // Heard are 80 once, since the repeat changes nothing, then 50 when the lower maximum pulls
    // the silent 60 down, then 20 from 20.2.
    slider->SetMaxValue(100);
    slider->SetValue(80);
    slider->SetValue(80);
    slider->SetValueWithoutNotify(60);
    slider->SetMaxValue(50);
    EXPECT_FLOAT_EQ(slider->value(), 50);
    slider->SetWholeNumbers(true);
    slider->SetValue(20.2f);
    EXPECT_EQ(reported, (std::vector<float>{80, 50, 20}));
    // 20 / 50 = 0.4.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.4f);
    slider->SetNormalizedValue(2);
    EXPECT_FLOAT_EQ(slider->value(), 50);
    // Minimum and maximum are now both 50, where dividing by the range would divide by zero; the
    // result is defined as 0.
    slider->SetMinValue(50);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0) << "an empty range";
}

TEST_F(SliderTest, FillAndHandleShowTheValue) {
    auto* fill =
        GameObject::CreateWith<RectTransform>("Fill", slider->transform())->GetComponent<RectTransform>();
    auto* handle =
        GameObject::CreateWith<RectTransform>("Handle", slider->transform())->GetComponent<RectTransform>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetValue(0.3f);
    // The fill stretches from 0 to the value, while the handle has both anchors on it and so moves
    // without changing its width.
    EXPECT_EQ(fill->anchorMin().x, 0);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.3f);
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.3f);
    EXPECT_FLOAT_EQ(handle->anchorMax().x, 0.3f);
    // The value stays at 0.3 and becomes 0.3 / 0.6 = 0.5 of the range.
    slider->SetMaxValue(0.6f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.5f) << "a new range moves the bar";
}

}  // namespace
}  // namespace engine
