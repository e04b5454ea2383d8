#include "foundation/utils/DurationText.h"

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"
#include "support/EngineTest.h"

namespace zumzum {
namespace {

struct DurationCase {
    int seconds;
    const char* text;
};

TEST(DurationText, ClockTextsOfTheLastDay) {
    const DurationCase cases[] = {
        {0, "00:00:00"},     {59, "00:00:59"},    {3661, "01:01:01"},  {86399, "23:59:59"},
        {86400, "24:00:00"}, {86401, "00:00:01"}, {90061, "01:01:01"}, {-5, "00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommonFunction::IntChooseTime(c.seconds), c.text) << c.seconds;
        EXPECT_EQ(Commonfun::IntChooseTime(c.seconds), c.text) << c.seconds;
    }
}

TEST(DurationText, MinutesAndSecondsBelowOneHour) {
    const DurationCase cases[] = {
        {0, "00:00"},        {59, "00:59"},    {3599, "59:59"}, {3600, "01:00:00"},
        {86400, "24:00:00"}, {86459, "00:59"}, {-1, "00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Commonfun::IntChooseTime2(c.seconds), c.text) << c.seconds;
}

TEST(DurationText, DaysInFrontAboveOneDay) {
    const DurationCase cases[] = {
        {90061, "1天01:01:01"}, {172800, "2天00:00:00"}, {86400, "24:00:00"},
        {86401, "1天00:00:01"}, {3661, "01:01:01"},      {-1, "00:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommonFunction::IntChooseTime3(c.seconds), c.text) << c.seconds;
}

class DurationTextClock : public test::EngineTest {};

TEST_F(DurationTextClock, GameTimeCountsFromTheEnginesUnscaledClock) {
    engine::Time::SetTimeScale(0);
    Frames(10, 0.25f);
    EXPECT_FLOAT_EQ(Commonfun::DeltaGameTime(100), 97.5f);
    EXPECT_EQ(Commonfun::DeltaGameTimeDes(3663.9f), "01:01:01");
    EXPECT_EQ(CommonFunction::DeltaGameTimeDes(1), "00:00:00");
    EXPECT_EQ(CommonFunction::DeltaGameTimeDes(1e20f), "03:14:07");
}

}  // namespace
}  // namespace zumzum
