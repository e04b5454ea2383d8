/*
 * Checks Tool's clock reading, login answer and singleton naming against a scripted DeviceClock
 * source and a fake player store. The clock source is set through a static call, so the fixture
 * clears it after each test.
 */
#include "foundation/utils/Tool.h"

#include <gtest/gtest.h>

#include "foundation/utils/DeviceClock.h"
#include "support/EngineTest.h"
#include "support/FakePlayerStore.h"

namespace zumzum::test {
namespace {

struct SystemTimeCase {
    double utcNow;
    int zoneOffset;
    int64_t expected;
};

// The zone offset is added, the fraction cut and 28800 taken off: 1700000000.75 + 3600 becomes
// 1700003600, then 1699974800. The last row exceeds the signed 32-bit limit midway and ends
// exactly on it.
const SystemTimeCase kSystemTimes[] = {
    {1700000000.75, 0, 1700000000 - 28800},
    {1700000000.75, 3600, 1700003600 - 28800},
    {1700000000.25, -18000, 1699982000 - 28800},
    {2147483647.5, 28800, 2147483647},
};

class ToolTest : public EngineTest {
  protected:
    void TearDown() override {
        // The installed lambdas capture by reference, so they must not outlive the test.
        DeviceClock::SetSource({});
        EngineTest::TearDown();
    }
    FakePlayerStore m_store;
};

TEST_F(ToolTest, SystemTimeIsTheLocalWallClockCutToSecondsLessEightHours) {
    for (const SystemTimeCase& clock : kSystemTimes) {
        DeviceClock::SetSource({[&] { return clock.utcNow; }, [&](int64_t) { return clock.zoneOffset; }});
        EXPECT_EQ(Tool::Instance()->getSystemTime(), clock.expected) << clock.utcNow;
    }
}

TEST_F(ToolTest, LoggedInOnlyWhenAnOpenIdIsStored) {
    EXPECT_TRUE(Tool::Instance()->checkWechatLogin());
    // The stored id is read on each call: filling it turns the answer to false, clearing it turns
    // it back.
    m_store.loginId = "o-12345";
    EXPECT_FALSE(Tool::Instance()->checkWechatLogin());
    m_store.loginId.clear();
    EXPECT_TRUE(Tool::Instance()->checkWechatLogin());
}

TEST_F(ToolTest, IsASceneSingletonNamedAfterItsType) {
    EXPECT_EQ(Tool::i()->gameObject()->name(), "(singleton) Tool");
    EXPECT_EQ(Tool::oneDayTime, 86400);
}

}  // namespace
}  // namespace zumzum::test
