/*
 * Checks a clock that adds real time to a static value, and a whole-second stamp kept beside it.
 * SetTime works without a clock object, since both are static; the component stores itself and
 * starts adding at its first frame.
 */
#include "foundation/core/SystemTime.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace zumzum {
namespace {

class SystemTimeTest : public test::EngineTest {};

TEST_F(SystemTimeTest, AccumulatesRealTimeFromItsFirstFrame) {
    SystemTime::SetTime(10);
    engine::Time::SetTimeScale(0);
    auto* clock = engine::GameObject::Create("Clock")->AddComponent<SystemTime>();
    EXPECT_EQ(SystemTime::Instance(), nullptr) << "stored at its first frame";
    // Four frames of 0.25 s add exactly 1 s to the 10 set above, although scaled time is stopped.
    Frames(4, 0.25f);
    EXPECT_EQ(SystemTime::Instance(), clock);
    EXPECT_EQ(SystemTime::time(), 11.0);
    EXPECT_EQ(SystemTime::TrueTime(), 11) << "the stamp set plus one whole second since start";
}

TEST_F(SystemTimeTest, SettingKeepsTheWholeSecondsWithinTheIntRange) {
    struct Case {
        double set;
        int stamp;
    };
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // The stamp drops the fraction toward zero, so -2.7 gives -2 and not -3, and values outside
    // the int range stop at its ends.
    const Case cases[] = {{12.9, 12}, {-2.7, -2}, {1e12, kMax}, {-1e12, kMin}};
    for (const Case& c : cases) {
        SystemTime::SetTime(c.set);
        EXPECT_EQ(SystemTime::time(), c.set);
        EXPECT_EQ(SystemTime::m_timestamp, c.stamp) << c.set;
    }
    // After 1.5 s of running, one whole second would be added to a stamp already at the largest
    // int, so the sum has to be limited too.
    Frames(2, 0.75f);
    SystemTime::SetTime(1e12);
    EXPECT_EQ(SystemTime::TrueTime(), kMax) << "no overflow past the largest stamp";
}

}  // namespace
}  // namespace zumzum
