// Loops, counted and indexed loops, per-frame loops, unscaled and restartable delays.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "DelayFunctionFixture.h"
#include "support/ReadableName.h"

namespace zumzum::test {
namespace {

using engine::Time;
using Strings = std::vector<std::string>;

struct ClockCase {
    float timeScale;
    Strings expected;
};

class LoopClockTest : public DelayFunctionTest, public ::testing::WithParamInterface<ClockCase> {};

// The first call takes the frame's step off the first period, so at 0.25 s a frame a 1 s loop calls in
// frames 1, 4 and 8. A start delay of 0 calls in the first pass even while the game is paused.
TEST_P(LoopClockTest, LoopCountsScaledTime) {
    Time::SetTimeScale(GetParam().timeScale);
    DelayFunction::Static_RunFunctionLoop(a.Void(), owner, 1, 0);
    Frames(9, 0.25f);
    EXPECT_EQ(journal, GetParam().expected);
}

// At scale 2 a frame is 0.5 s: the first call leaves 0.5 s to wait, which gives frame 2, and then
// every 1 s period takes two frames. At scale 0 nothing is taken off the period, so the first call
// stays the only one.
INSTANTIATE_TEST_SUITE_P(TimeScales, LoopClockTest,
                         ::testing::Values(ClockCase{1, {"a@1", "a@4", "a@8"}}, ClockCase{0, {"a@1"}},
                                           ClockCase{2, {"a@1", "a@2", "a@4", "a@6", "a@8"}}),
                         [](const auto& info) {
                             return "Scale" + test::ReadableNumber(info.param.timeScale);
                         });

TEST_F(DelayFunctionTest, LoopMakesUpMissedPeriodsOnePerFrame) {
    DelayFunction::Static_RunFunctionLoop(a.Void(), owner, 1, 0);
    Frames(1, 0.0625f);  // called; next call due in 0.9375 s
    Time::SetTimeScale(10);
    Frames(1, 0.25f);  // 2.5 s of scaled time in one frame
    Time::SetTimeScale(1);
    // Frame 2 overshoots by 1.5625 s; its call adds one period, leaving 0.5625 s overdue. Frame 3
    // is therefore due as well, and its call leaves 0.375 s to wait, which is six frames of 0.0625
    // s and gives frame 9.
    Frames(7, 0.0625f);
    EXPECT_EQ(journal, (Strings{"a@1", "a@2", "a@3", "a@9"}));
}

TEST_F(DelayFunctionTest, LongRealFrameIsCappedForScaledLoops) {
    DelayFunction::Static_RunFunctionLoop(a.Void(), owner, 1, 0);
    Frames(1, 0.0625f);
    // Each of these frames adds only Time::kMaximumDeltaTime. After frame 1 there are 0.9375 s to
    // wait, so two capped frames must stay below that and must reach it together with the 0.3125 s
    // that follow: the test holds for a cap from 0.3125 s to just under 0.46875 s.
    Frames(2, 2.5f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::kMaximumDeltaTime);
    EXPECT_EQ(journal, (Strings{"a@1"}));
    Frames(1, 0.3125f);
    EXPECT_EQ(journal, (Strings{"a@1", "a@4"}));
}

TEST_F(DelayFunctionTest, StartDelayPostponesTheFirstCall) {
    DelayFunction::Static_RunFunctionLoop(a.Void(), owner, 0.5f, 0.75f);
    Frames(6, 0.25f);
    // The start delay runs out exactly in frame 3, with nothing to carry over, so the second call
    // comes a full 0.5 s later.
    EXPECT_EQ(journal, (Strings{"a@3", "a@5"}));
}

TEST_F(DelayFunctionTest, CountedLoopCallsItsCompletionAfterTheLastCall) {
    DelayFunction::Static_RunFunctionLoopCallBack(a.Void(), owner, 3, 0.25f, 0, done.Void());
    Frames(6, 0.25f);
    EXPECT_EQ(journal, (Strings{"a@1", "a@2", "a@3", "done@3"}));
    EXPECT_TRUE(service->m_LoopFun.empty());
}

TEST_F(DelayFunctionTest, CountedLoopHandsItsParameterToTheCompletion) {
    DelayFunction::Static_RunFunctionLoopCallBackParameter(a.Void(), owner, 2, 0.25f, 0, done.Object(),
                                                           std::string("reward"));
    Frames(3, 0.25f);
    EXPECT_EQ(journal, (Strings{"a@1", "a@2", "done(object)@2"}));
    ASSERT_EQ(done.parameters.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(done.parameters[0]), "reward");
}

// A count of 0 or below makes no calls and leaves no entry: the completion is called inside the
// request, before any frame has run, hence @0.
TEST_F(DelayFunctionTest, CountedLoopWithoutCallsOnlyCompletesAtOnce) {
    DelayFunction::Static_RunFunctionLoopCallBack(a.Void(), owner, 0, 0.25f, 0, done.Void());
    DelayFunction::Static_RunFunctionLoopCallBackParameter(a.Void(), owner, -1, 0.25f, 0, done.Object(), 7);
    EXPECT_EQ(journal, (Strings{"done@0", "done(object)@0"}));
    EXPECT_EQ(std::any_cast<int>(done.parameters[0]), 7);
    Frames(3, 0.25f);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(DelayFunctionTest, IndexedLoopPassesIndicesThenCompletes) {
    DelayFunction::Static_RunFunctionLoopCallBackIndex(a.Int(), owner, 4, 0.25f, 0, done.Void());
    Frames(6, 0.25f);
    EXPECT_EQ(journal, (Strings{"a(0)@1", "a(1)@2", "a(2)@3", "a(3)@4", "done@4"}));
    EXPECT_TRUE(service->m_LoopFunIndex.empty());
}

TEST_F(DelayFunctionTest, IndexedLoopWithoutCycleRunsInsideTheRequest) {
    // With a cycle of 0 there is nothing to wait for between calls, so all four indices and the
    // completion are passed before the request returns.
    DelayFunction::Static_RunFunctionLoopCallBackIndex(a.Int(), owner, 4, 0, 0, done.Void());
    EXPECT_EQ(journal, (Strings{"a(0)@0", "a(1)@0", "a(2)@0", "a(3)@0", "done@0"}));
    journal.clear();
    DelayFunction::Static_RunFunctionLoopCallBackIndex(a.Int(), owner, 0, 0.25f, 0, done.Void());
    EXPECT_EQ(journal, (Strings{"done@0"}));
}

// With a living owner, a count of 0, a cycle of 0 or an unscaled delay of 0 calls from inside the
// request. A freed owner and a null one suppress these calls, completions included, and the two
// frames show that nothing was put off until later.
TEST_F(DelayFunctionTest, CallsMadeAtOnceNeedALivingOwner) {
    DelayFunction::Owner dead = FreedObject();
    DelayFunction::Static_RunFunctionLoopCallBackIndex(a.Int(), dead, 4, 0, 0, done.Void());
    DelayFunction::Static_RunFunctionLoopCallBackIndex(a.Int(), dead, 0, 0.25f, 0, done.Void());
    DelayFunction::Static_RunFunctionLoopCallBack(a.Void(), nullptr, 0, 0.25f, 0, done.Void());
    DelayFunction::Static_RunFunctionLoopCallBackParameter(a.Void(), dead, 0, 0.25f, 0, done.Object(), 1);
    DelayFunction::Static_RunFunctionForSecondsUnscaledTime(a.Void(), dead, 0);
    DelayFunction::Static_RunFunctionForFixed(a.Void(), dead, 0);
    Frames(2, 0.25f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(DelayFunctionTest, RemovedIndexedLoopGetsNoCompletion) {
    DelayFunction::Static_RunFunctionLoopCallBackIndex(a.Int(), owner, 4, 0.25f, 0, done.Void());
    Frames(2, 0.25f);
    DelayFunction::Static_RemoveFunctionLoopCallBackIndex(a.Int());
    DelayFunction::Static_RemoveFunctionLoopCallBackIndex(b.Int());  // no entry: nothing happens
    Frames(4, 0.25f);
    EXPECT_EQ(journal, (Strings{"a(0)@1", "a(1)@2"}));
}

TEST_F(DelayFunctionTest, PerFrameLoopCountsFrames) {
    DelayFunction::Static_RunFunctionLoopUpdate(a.Void(), owner, 3);
    // -1 sets no limit: b goes on until it is removed.
    DelayFunction::Static_RunFunctionLoopUpdate(b.Void(), owner, -1);
    Frames(3);
    // The third call has been made by now, but the entry is dropped only in the next pass, so the
    // callback still counts as running for one more frame.
    EXPECT_TRUE(DelayFunction::Static_IsRunFunctionLoopUpdate(a.Void()));
    Frames(1);
    EXPECT_FALSE(DelayFunction::Static_IsRunFunctionLoopUpdate(a.Void()));
    EXPECT_EQ(a.calls, 3);
    Frames(6);
    EXPECT_EQ(b.calls, 10);
    DelayFunction::Static_RemoveRunFunctionLoopUpdate(b.Void());
    Frames(2);
    EXPECT_EQ(b.calls, 10);
    EXPECT_FALSE(DelayFunction::Static_IsRunFunctionLoopUpdate(b.Void()));
}

TEST_F(DelayFunctionTest, SecondPerFrameFormLeavesAnExistingEntry) {
    DelayFunction::Static_RunFunctionLoopUpdate(a.Void(), owner, 5);
    DelayFunction::Static_RunFunctionLoopUpdate2(a.Void(), owner, 1);
    DelayFunction::Static_RunFunctionLoopUpdate2(b.Void(), owner, 1);
    // a keeps its count of 5, as the second form does not touch a live entry; b had none, so it is
    // registered with a count of 1.
    Frames(8);
    EXPECT_EQ(a.calls, 5);
    EXPECT_EQ(b.calls, 1);
}

TEST_F(DelayFunctionTest, UnscaledDelayRunsWhileTheGameIsPaused) {
    Time::SetTimeScale(0);
    DelayFunction::Static_RunFunctionForSecondsUnscaledTime(a.Void(), owner, 1);
    DelayFunction::Static_RunFunctionForSecondsUnscaledTime(b.Void(), owner, 1);
    Frames(2, 0.25f);
    DelayFunction::Static_RunFunctionForSecondsUnscaledTime(b.Void(), owner, 1);  // restarts b's wait
    Frames(6, 0.25f);
    // a waits four frames of 0.25 s. b's wait begins anew after frame 2 and so ends in frame 6.
    EXPECT_EQ(journal, (Strings{"a@4", "b@6"}));
}

TEST_F(DelayFunctionTest, UnscaledDelayOfZeroCallsAtOnce) {
    DelayFunction::Static_RunFunctionForSecondsUnscaledTime(a.Void(), owner, 0);
    EXPECT_EQ(journal, (Strings{"a@0"}));
    EXPECT_TRUE(service->m_LoopFunUnscaledTime.empty());
}

TEST_F(DelayFunctionTest, RestartableDelayCallsOnceAfterTheLastRequest) {
    engine::GameObject* later = engine::GameObject::Create("later");
    DelayFunction::Static_RunFunctionInfiniteDelay(a.Void(), owner, 1);
    Frames(2, 0.25f);
    DelayFunction::Static_RunFunctionInfiniteDelay(a.Void(), later, 1);  // due at 1.5 s, first owner kept
    // This would cancel the call if the second request had also changed the owner.
    engine::Object::Destroy(later);
    Frames(8, 0.25f);
    EXPECT_EQ(journal, (Strings{"a@6"}));
}

TEST_F(DelayFunctionTest, RestartableDelayOfADeadOwnerStartsAfresh) {
    engine::GameObject* first = engine::GameObject::Create("first");
    DelayFunction::Static_RunFunctionInfiniteDelay(a.Void(), first, 1);
    engine::Object::Destroy(first);
    // The pass of this frame still sees the owner alive, so its entry remains in place when the
    // next request comes. That request has to take the new owner, and its 0.5 s end two frames
    // later, in frame 3.
    Frames(1, 0.25f);
    DelayFunction::Static_RunFunctionInfiniteDelay(a.Void(), owner, 0.5f);
    Frames(4, 0.25f);
    EXPECT_EQ(journal, (Strings{"a@3"}));
}

}  // namespace
}  // namespace zumzum::test
