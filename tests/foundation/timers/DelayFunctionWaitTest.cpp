// Waits in seconds and in fixed steps, and the cool-down: routines on the service's object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DelayFunctionFixture.h"
#include "foundation/core/MyDebug.h"
#include "support/LogCapture.h"

namespace zumzum::test {
namespace {

using engine::Time;
using Strings = std::vector<std::string>;

// A wait in seconds is not called on the spot, even for 0 seconds: b runs in the first frame after
// the request. Two frames of 0.25 s make up the 0.5 s, so a runs in frame 2. It runs twice,
// because a second request for the same callback neither replaces nor drops the first.
TEST_F(DelayFunctionTest, WaitInSecondsIsNotKeyedAndCountsScaledTime) {
    DelayFunction::Static_RunFunctionForSeconds(a.Void(), owner, 0.5f);
    DelayFunction::Static_RunFunctionForSeconds(a.Void(), owner, 0.5f);
    DelayFunction::Static_RunFunctionForSeconds(b.Void(), owner, 0);
    EXPECT_TRUE(journal.empty());
    Frames(3, 0.25f);
    EXPECT_EQ(journal, (Strings{"b@1", "a@2", "a@2"}));
}

TEST_F(DelayFunctionTest, WaitInSecondsStandsStillWhilePaused) {
    // With the time scale at 0 ten frames add nothing to the wait. The full 0.5 s is still due
    // once the scale is 1 again, hence two more frames and a call in frame 12.
    Time::SetTimeScale(0);
    DelayFunction::Static_RunFunctionForSeconds(a.Void(), owner, 0.5f);
    Frames(10, 0.25f);
    EXPECT_TRUE(journal.empty());
    Time::SetTimeScale(1);
    Frames(2, 0.25f);
    EXPECT_EQ(journal, (Strings{"a@12"}));
}

TEST_F(DelayFunctionTest, WaitInSecondsSkipsItsCallForADeadOwner) {
    engine::GameObject* doomed = engine::GameObject::Create("doomed");
    DelayFunction::Static_RunFunctionForSeconds(a.Void(), doomed, 0.5f);
    engine::Object::Destroy(doomed);
    // Four frames give 1 s, twice the wait, so an empty journal means the call was dropped and not
    // just late.
    Frames(4, 0.25f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(DelayFunctionTest, WaitInFixedStepsCountsPhysicsSteps) {
    // Unlike the wait in seconds, a wait of 0 fixed steps calls at once, before any frame has run.
    DelayFunction::Static_RunFunctionForFixed(a.Void(), owner, 0);
    EXPECT_EQ(journal, (Strings{"a@0"}));
    DelayFunction::Static_RunFunctionForFixed(b.Void(), owner, 20);
    // Three frames give 15 of the 20 steps, so b is still waiting; the fourth brings the count to
    // 20 and b runs in that frame.
    Frames(3, 0.1f);  // five fixed steps a frame
    EXPECT_EQ(b.calls, 0);
    Frames(1, 0.1f);
    EXPECT_EQ(journal, (Strings{"a@0", "b@4"}));
}

TEST_F(DelayFunctionTest, CoolDownIgnoresRequestsUntilItsTimeIsUp) {
    // The first request is called immediately and starts the cool-down. The request with 0 gets
    // through at frame 2 although 0.9 s are still running, and by frame 4 a full second has
    // passed, so the last request is called as well.
    DelayFunction::Static_CoolDownFun(a.Void(), 0.9f);
    Frames(2, 0.25f);
    DelayFunction::Static_CoolDownFun(a.Void(), 0.9f);  // 0.5 s later: ignored
    DelayFunction::Static_CoolDownFun(a.Void(), 0);     // no cool-down: always called
    Frames(2, 0.25f);
    DelayFunction::Static_CoolDownFun(a.Void(), 0.9f);  // 1 s after the first
    EXPECT_EQ(journal, (Strings{"a@0", "a@2", "a@4"}));
    // One entry is left, for the cool-down just started: the first has run out and the request
    // with 0 left nothing behind.
    EXPECT_EQ(service->m_funList.size(), 1u);
}

TEST_F(DelayFunctionTest, CoolDownRequestFromInsideItsOwnCallIsIgnored) {
    // The entry has to be in the list before the callback runs. Were it added afterwards, the
    // nested request would find no cool-down and call a again, without end.
    a.then = [&] { DelayFunction::Static_CoolDownFun(a.Void(), 0.5f); };
    DelayFunction::Static_CoolDownFun(a.Void(), 0.5f);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(service->m_funList.size(), 1u);
}

TEST_F(DelayFunctionTest, CoolDownLogsTheListSize) {
    // The flag is static, so it is switched off again below to keep the logging out of later
    // tests.
    MyDebug::isLog = true;
    LogCapture log;
    DelayFunction::Static_CoolDownFun(a.Void(), 0.5f);
    DelayFunction::Static_CoolDownFun(b.Void(), 0.5f);
    Frames(3, 0.25f);
    MyDebug::isLog = false;
    Strings lines;
    for (const auto& line : log.lines)
        lines.push_back(line.text);
    // A request logs the size before and after it adds its entry, and an entry that runs out logs
    // the size after its removal, so two requests give 0, 1, 1, 2 and then 1, 0. The text is
    // compared exactly, including its spelling and the spaces before the number.
    EXPECT_EQ(lines, (Strings{
                         "<b><color=#FFA500>震动 : m_funList.count   0</color></b>",
                         "<b><color=#FFA500>震动 ADD: m_funList.count1</color></b>",
                         "<b><color=#FFA500>震动 : m_funList.count   1</color></b>",
                         "<b><color=#FFA500>震动 ADD: m_funList.count2</color></b>",
                         "<b><color=#FFA500>震动 Romve: m_funList.count1</color></b>",
                         "<b><color=#FFA500>震动 Romve: m_funList.count0</color></b>",
                     }));
}

}  // namespace
}  // namespace zumzum::test
