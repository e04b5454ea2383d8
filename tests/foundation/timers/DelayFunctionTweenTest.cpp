// Value tweens and increment tweens.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "DelayFunctionFixture.h"

namespace zumzum::test {
namespace {

using engine::AnimationCurve;
using Floats = std::vector<float>;
using Strings = std::vector<std::string>;

// Eases in and out, and ends below 1 so the end value shows whether the curve was applied.
AnimationCurve EaseToEightTenths() {
    return AnimationCurve({{0, 0, 0, 0}, {1, 0.8f, 0, 0}});
}

float Sum(const Floats& values) {
    return std::accumulate(values.begin(), values.end(), 0.0f);
}

TEST_F(DelayFunctionTest, ValueTweenEndsWithExactlyItsEndValue) {
    DelayFunction::static_ProgressFunction(a.Float(), done.Void(), owner, 0, 10, 1, 0, nullptr, false);
    Frames(7, 0.25f);  // registered in frame 1; first call in frame 2
    // Each value is 10 times the elapsed share of the length: 0.25 s of 1 s gives 2.5. The fourth
    // call reaches the full length, and done follows in the same frame.
    EXPECT_EQ(a.values, (Floats{2.5f, 5, 7.5f, 10}));
    EXPECT_EQ(journal.back(), "done@5");
    EXPECT_TRUE(service->m_ProgressFunction.empty());
}

TEST_F(DelayFunctionTest, ValueTweenFollowsItsCurveToTheCurvesEnd) {
    AnimationCurve curve = EaseToEightTenths();
    DelayFunction::static_ProgressFunction(a.Float(), done.Void(), owner, 2, 12, 1, 0, &curve, false);
    Frames(5, 0.1f);
    ASSERT_FALSE(a.values.empty());
    EXPECT_FLOAT_EQ(a.values[0], 2 + curve.Evaluate(0.1f) * 10);
    Frames(10, 0.1f);
    // Compared for exact equality, as the last call has to read the curve at 1 and not at a sum of
    // 0.1 s steps. The curve ends at 0.8, so the tween ends at 10, not at 12.
    EXPECT_EQ(a.values.back(), 2 + curve.Evaluate(1) * 10);
    EXPECT_EQ(done.calls, 1);
}

TEST_F(DelayFunctionTest, LoopingValueTweenStartsOverEveryCycle) {
    DelayFunction::static_ProgressFunction(a.Float(), done.Void(), owner, 0, 10, 1, 0, nullptr, true);
    Frames(9, 0.25f);
    // The call that completes a cycle passes the start value, so 10 itself never appears.
    EXPECT_EQ(a.values, (Floats{2.5f, 5, 7.5f, 0, 2.5f, 5, 7.5f, 0}));
    EXPECT_EQ(done.calls, 0);
}

TEST_F(DelayFunctionTest, LoopingTweenWithoutLengthPassesFiniteValues) {
    DelayFunction::static_ProgressFunction(a.Float(), {}, owner, 0, 10, 0, 0, nullptr, true);
    Frames(4);
    // Elapsed time over a length of 0 has no finite quotient, so each call passes the end value.
    // Four frames give three calls because the first one only registers the tween.
    ASSERT_EQ(a.values.size(), 3u);
    for (float value : a.values)
        EXPECT_EQ(value, 10);
}

TEST_F(DelayFunctionTest, LaterValueTweenReplacesTheFirstOnceItsDelayHasPassed) {
    DelayFunction::static_ProgressFunction(a.Float(), done.Void(), owner, 0, 10, 1, 0, nullptr, false);
    DelayFunction::static_ProgressFunction(a.Float(), b.Void(), owner, 100, 200, 1, 0.5f, nullptr, false);
    Frames(8, 0.25f);
    // The first tween stays in charge during the second one's delay and gets one call, 2.5. After
    // that the second counts from its own start: 100 + 0.25 * 100 = 125. The replaced tween's
    // completion is not called.
    EXPECT_EQ(a.values, (Floats{2.5f, 125, 150, 175, 200}));
    EXPECT_EQ(done.calls, 0);
    EXPECT_EQ(b.calls, 1);
}

TEST_F(DelayFunctionTest, TweenOfAnOwnerDeadBeforeItsDelayNeverStarts) {
    engine::GameObject* doomed = engine::GameObject::Create("doomed");
    DelayFunction::static_DeltaFunction(a.Float(), done.Void(), doomed, 1, 0.5f, nullptr, false);
    engine::Object::Destroy(doomed);
    // Two seconds cover the delay and the whole length, so the empty journal does not come from
    // looking too early.
    Frames(8, 0.25f);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(service->m_DeltaFunction.empty());
}

TEST_F(DelayFunctionTest, IncrementTweenAddsUpToOne) {
    DelayFunction::static_DeltaFunction(a.Float(), done.Void(), owner, 1, 0, nullptr, false);
    Frames(14, 0.1f);
    ASSERT_GE(a.values.size(), 10u);
    // The last increment is left out: it is what remains to 1, and rounding in the summed steps
    // can make it differ from 0.1.
    for (size_t i = 0; i + 1 < a.values.size(); ++i)
        EXPECT_FLOAT_EQ(a.values[i], 0.1f);
    EXPECT_NEAR(Sum(a.values), 1, 1e-5);
    EXPECT_EQ(done.calls, 1);
    EXPECT_EQ(journal.back().substr(0, 4), "done");
}

TEST_F(DelayFunctionTest, IncrementTweenWithACurveAddsUpToItsRise) {
    AnimationCurve curve = EaseToEightTenths();
    DelayFunction::static_DeltaFunction(a.Float(), done.Void(), owner, 1, 0, &curve, false);
    Frames(14, 0.1f);
    // The increments are differences between successive curve values, so their sum cancels down to
    // the curve's rise, here 0.8.
    EXPECT_NEAR(Sum(a.values), curve.Evaluate(1) - curve.Evaluate(0), 1e-5);
    EXPECT_EQ(done.calls, 1);
}

TEST_F(DelayFunctionTest, LoopingIncrementTweenReturnsToItsStartAtEveryCycleEnd) {
    AnimationCurve curve = EaseToEightTenths();
    DelayFunction::static_DeltaFunction(a.Float(), done.Void(), owner, 1, 0, &curve, true);
    Frames(5, 0.25f);  // calls in frames 2-4 add, frame 5 ends the cycle
    // Frame 5 has to take back what frames 2 to 4 added, curve.Evaluate(0.75), so that repeated
    // cycles do not drift.
    EXPECT_NEAR(Sum(a.values), 0, 1e-6);
    Frames(2, 0.25f);
    EXPECT_GT(Sum(a.values), 0);
    Frames(2, 0.25f);
    EXPECT_NEAR(Sum(a.values), 0, 1e-6);
    EXPECT_EQ(done.calls, 0);
}

}  // namespace
}  // namespace zumzum::test
