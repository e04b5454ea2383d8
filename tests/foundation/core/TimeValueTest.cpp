/*
 * Checks that a value set in TimeValue reads back for three unscaled seconds and as 100 from then
 * on, at time scale 1 and 0 alike.
 */
#include "foundation/core/TimeValue.h"

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace zumzum {
namespace {

class TimeValueTest : public test::EngineTest {};

TEST_F(TimeValueTest, HoldsForThreeUnscaledSecondsThenReadsHundred) {
    for (float scale : {1.0f, 0.0f}) {
        engine::Engine::Reset();
        engine::Time::SetTimeScale(scale);
        Frames(1, 0.5f);
        TimeValue::SetGPSAcc(7.25);
        EXPECT_EQ(TimeValue::GPSAcc(), 7.25);
        Frames(5, 0.5f);  // 2.5 s after the set
        EXPECT_EQ(TimeValue::GPSAcc(), 7.25) << "scale " << scale;
        Frames(1, 0.5f);  // 3 s after the set
        EXPECT_EQ(TimeValue::GPSAcc(), 100.0) << "scale " << scale;
        // The earlier hold has run out by now, so this also shows that a negative value is held as
        // given.
        TimeValue::SetGPSAcc(-1);
        EXPECT_EQ(TimeValue::GPSAcc(), -1.0) << "a new set holds again";
    }
}

}  // namespace
}  // namespace zumzum
