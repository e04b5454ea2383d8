#include "foundation/timers/TweenCurve.h"

#include <gtest/gtest.h>

namespace zumzum {
namespace {

TEST(TweenCurve, ClampsBeforeEvaluating) {
    EXPECT_EQ(CurveValue(nullptr, 1.5f), 1.0f);
    EXPECT_EQ(CurveValue(nullptr, -2.0f), 0.0f);
    EXPECT_EQ(CurveValue(nullptr, 0.25f), 0.25f);
    // A curve that keeps rising past 1 shows whether the point is clamped first.
    engine::AnimationCurve rising = engine::AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(CurveValue(&rising, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(CurveValue(&rising, 1.5f), 2.0f);
    EXPECT_FLOAT_EQ(CurveValue(&rising, -1.0f), 0.0f);
}

}  // namespace
}  // namespace zumzum
