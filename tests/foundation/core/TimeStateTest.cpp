#include "foundation/core/TimeState.h"

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace zumzum {
namespace {

// Frames of 1/16 s keep the game clock exact, so the gate's edges are not blurred by rounding.
constexpr float kFrame = 1.0f / 16.0f;

class TimeStateTest : public test::EngineTest {};

TEST_F(TimeStateTest, ClosedForTheDurationOfScaledTime) {
    TimeState gate;
    EXPECT_TRUE(gate.IsCan()) << "a new gate is open";
    Frames(3, kFrame);
    gate.SetTime(0.3f);
    EXPECT_FALSE(gate.IsCan());
    Frames(4, kFrame);  // 0.25 s
    EXPECT_FALSE(gate.IsCan());
    Frames(1, kFrame);  // 0.3125 s
    EXPECT_TRUE(gate.IsCan());
}

TEST_F(TimeStateTest, StaysClosedWhileTheTimeScaleIsZero) {
    TimeState gate;
    gate.SetTime(0.3f);
    engine::Time::SetTimeScale(0);
    Frames(100, kFrame);
    EXPECT_FALSE(gate.IsCan());
    engine::Time::SetTimeScale(1);
    Frames(5, kFrame);
    EXPECT_TRUE(gate.IsCan());
}

}  // namespace
}  // namespace zumzum
