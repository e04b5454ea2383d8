#include "foundation/utils/CurveTimeOps.h"

#include <gtest/gtest.h>

#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"
#include "support/EngineTest.h"

namespace zumzum {
namespace {

TEST(CurveTimeOps, CurveValueClampsItsInput) {
    EXPECT_EQ(Commonfun::CurveValue(nullptr, 1.5f), 1);
    EXPECT_EQ(Commonfun::CurveValue(nullptr, -2), 0);
    EXPECT_EQ(Commonfun::CurveValue(nullptr, 0.3f), 0.3f);
    engine::AnimationCurve rise = engine::AnimationCurve::Linear(0, 10, 1, 20);
    EXPECT_FLOAT_EQ(CommonFunction::CurveValue(&rise, 0.5f), 15);
    EXPECT_FLOAT_EQ(CommonFunction::CurveValue(&rise, 3), 20);
}

TEST(CurveTimeOps, WavesOfAClock) {
    const std::pair<float, float> triangle[] = {{0.25f, 0.5f}, {0.5f, 0}, {1, 1}, {0, 1}, {1.75f, 0.5f}};
    for (auto [clock, value] : triangle)
        EXPECT_FLOAT_EQ(curve_time::Triangle(clock, 1), value) << clock;
    EXPECT_FLOAT_EQ(curve_time::Triangle(0.25f, 2), 0);
    EXPECT_FLOAT_EQ(curve_time::SawTooth(2.25f, 1, 2), 0.5f);
    EXPECT_FLOAT_EQ(curve_time::SawTooth(0, 0.25f, 1), 0.75f);  // before the start: still in 0..1
    const std::pair<float, const char*> dots[] = {
        {0.4f, ""}, {0.6f, "."}, {1.2f, ".."}, {1.7f, "..."}, {2.1f, ""}};
    for (auto [clock, text] : dots)
        EXPECT_EQ(curve_time::Dots(clock), text) << clock;
}

class CurveTimeOnClocks : public test::EngineTest {};

TEST_F(CurveTimeOnClocks, ScaledAndUnscaledClocksDriveTheirWaves) {
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(Commonfun::GetProgressByTime(1), 0.5f);
    EXPECT_FLOAT_EQ(Commonfun::GetProgressByUnscaledTime(1), 0.5f);
    EXPECT_FLOAT_EQ(CommonFunction::GetTimeProagressValue(0, 2), 0.5f);
    engine::AnimationCurve doubled = engine::AnimationCurve::Linear(0, 0, 1, 2);
    EXPECT_FLOAT_EQ(CommonFunction::GetCurveTimeProagressValue(&doubled, 0, 1), 0.5f);
    engine::Time::SetTimeScale(0);
    Frames(1, 0.25f);  // scaled time stands still, unscaled moves on to 0.5
    EXPECT_FLOAT_EQ(Commonfun::GetProgressByTime(1), 0.5f);
    EXPECT_FLOAT_EQ(Commonfun::GetProgressByUnscaledTime(1), 0);
    EXPECT_EQ(Commonfun::Pointing(), ".");
    Frames(2, 0.3f);  // unscaled 1.1
    EXPECT_EQ(CommonFunction::Pointing(), "..");
}

}  // namespace
}  // namespace zumzum
