// The frame pass: changes made during it, owners and callback targets that die, re-registration, and the
// service's own lifetime.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "DelayFunctionFixture.h"
#include "engine/core/Component.h"

namespace zumzum::test {
namespace {

using engine::GameObject;
using engine::Object;
using Strings = std::vector<std::string>;

TEST_F(DelayFunctionTest, EntryAddedInItsOwnPassWaitsForTheNextFrame) {
    a.then = [&] {
        // Without this guard every call of a would replace both entries again.
        if (a.calls > 1) return;
        DelayFunction::Static_RunFunctionLoop(b.Void(), owner, 0, 0);      // same pass: next frame
        DelayFunction::Static_RunFunctionLoopUpdate(c.Void(), owner, -1);  // later pass: this frame
    };
    DelayFunction::Static_RunFunctionLoop(a.Void(), owner, 0, 0);
    Frames(2);
    EXPECT_EQ(journal, (Strings{"a@1", "c@1", "a@2", "b@2", "c@2"}));
}

// All three loops are due in frame 1 and a, registered first, goes first. Its hook removes b and
// replaces c before their turns, and the same pass has to respect both: b is not called, and c
// follows its new start delay of 0.5 s instead of the old entry that was due.
TEST_F(DelayFunctionTest, EntryRemovedOrReplacedBeforeItsTurn) {
    a.then = [&] {
        DelayFunction::Static_RemoveRunFunctionLoop(b.Void());
        DelayFunction::Static_RunFunctionLoop(c.Void(), owner, 1, 0.5f);  // c waits again
    };
    DelayFunction::Static_RunFunctionLoop(a.Void(), owner, 1, 0);
    DelayFunction::Static_RunFunctionLoop(b.Void(), owner, 0, 0);
    DelayFunction::Static_RunFunctionLoop(c.Void(), owner, 0, 0);
    Frames(1, 0.25f);
    EXPECT_EQ(journal, (Strings{"a@1"}));
    EXPECT_FALSE(service->m_LoopFun.Contains(b.Void()));
}

TEST_F(DelayFunctionTest, RegisteringTheSameCallbackReplacesItsEntry) {
    DelayFunction::Static_RunFunctionLoopCallBack(a.Void(), owner, 5, 0, 0, done.Void());
    // The callback is the key, so this drops the first entry together with its count of 5 and its
    // completion. Calls now come at 0.5 s, 1 s, 1.5 s and 2 s, which are the even frames.
    DelayFunction::Static_RunFunctionLoop(a.Void(), owner, 0.5f, 0.5f);  // no count, no completion
    Frames(8, 0.25f);
    EXPECT_EQ(journal, (Strings{"a@2", "a@4", "a@6", "a@8"}));
}

// A callback that registers itself again from inside its last call keeps the new entry; so does one that
// registers from inside a completion call.
struct ReRegisterCase {
    const char* name;
    // The cases are built outside any fixture, so start receives the recorders as arguments and
    // looks the owner up by name.
    std::function<void(Recorder& fun, Recorder& completion)> start;
    // Selects whose first call registers again: the completion recorder when true, the callback
    // itself otherwise.
    bool hookOnCompletion = false;
};
// gtest finds this overload through the namespace of its argument and prints the case's name
// instead of its bytes.
void PrintTo(const ReRegisterCase& test, std::ostream* out) {
    *out << test.name;
}

class ReRegisterTest : public DelayFunctionTest, public ::testing::WithParamInterface<ReRegisterCase> {
  protected:
    void Start() { GetParam().start(a, done); }
};

TEST_P(ReRegisterTest, NewEntrySurvivesTheEndOfTheOldOne) {
    Recorder& hooked = GetParam().hookOnCompletion ? done : a;
    // Only the first call registers again, so two calls of a are right. One call would mean that
    // the end of the old entry took the new one with it, more than two that a finished entry kept
    // running.
    hooked.then = [&] {
        if (hooked.calls == 1) Start();
    };
    Start();
    Frames(12, 0.25f);
    EXPECT_EQ(a.calls, 2) << testing::PrintToString(journal);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReRegisterTest,
    ::testing::Values(ReRegisterCase{"CountedLoop",
                                     [](Recorder& r, Recorder&) {
                                         // A count of 1 makes the first call the last one as well,
                                         // so the hook runs while the entry is ending.
                                         DelayFunction::Static_RunFunctionLoopCallBack(
                                             r.Void(), GameObject::Find("owner"), 1, 0.25f, 0, {});
                                     }},
                      ReRegisterCase{"IndexedLoop",
                                     [](Recorder& r, Recorder&) {
                                         DelayFunction::Static_RunFunctionLoopCallBackIndex(
                                             r.Int(), GameObject::Find("owner"), 1, 0.25f, 0, {});
                                     }},
                      ReRegisterCase{"UnscaledDelay",
                                     [](Recorder& r, Recorder&) {
                                         DelayFunction::Static_RunFunctionForSecondsUnscaledTime(
                                             r.Void(), GameObject::Find("owner"), 0.1f);
                                     }},
                      ReRegisterCase{"RestartableDelay",
                                     [](Recorder& r, Recorder&) {
                                         DelayFunction::Static_RunFunctionInfiniteDelay(
                                             r.Void(), GameObject::Find("owner"), 0.1f);
                                     }},
                      ReRegisterCase{"ValueTween",
                                     [](Recorder& r, Recorder&) {
                                         // The length of 0.01 s is less than one 0.25 s frame, so
                                         // the tween ends in its first call and each run adds
                                         // exactly one to the count.
                                         DelayFunction::static_ProgressFunction(r.Float(), {},
                                                                                GameObject::Find("owner"), 0,
                                                                                1, 0.01f, 0, nullptr, false);
                                     }},
                      ReRegisterCase{"IncrementTween",
                                     [](Recorder& r, Recorder&) {
                                         DelayFunction::static_DeltaFunction(r.Float(), {},
                                                                             GameObject::Find("owner"), 0.01f,
                                                                             0, nullptr, false);
                                     }},
                      ReRegisterCase{"FromCompletion",
                                     [](Recorder& r, Recorder& completion) {
                                         // Here the hook sits on the completion, so the loop is
                                         // registered anew after its last call, from inside the
                                         // completion call that ends it.
                                         DelayFunction::Static_RunFunctionLoopCallBack(
                                             r.Void(), GameObject::Find("owner"), 1, 0.25f, 0,
                                             completion.Void());
                                     },
                                     true}),
    [](const ::testing::TestParamInfo<ReRegisterCase>& info) { return std::string(info.param.name); });

// Owner death in the middle of a pass: the object lives until the end of the frame, so its entries still run
// in that frame; from the next pass on nothing of it is called, completions and end calls included, and
// every collection lets its entries go.
TEST_F(DelayFunctionTest, DeadOwnerIsDroppedFromEveryCollection) {
    GameObject* doomed = GameObject::Create("doomed");
    DelayFunction::Static_RunFunctionLoopCallBack(b.Void(), doomed, 100, 0, 0, done.Void());
    // b's delegate can hold entries in several collections at once, since a new request replaces
    // only within its own collection.
    DelayFunction::Static_RunFunctionLoopUpdate(b.Void(), doomed, -1);
    DelayFunction::Static_RunFunctionForSecondsUnscaledTime(b.Void(), doomed, 10);
    DelayFunction::Static_RunFunctionInfiniteDelay(b.Void(), doomed, 10);
    DelayFunction::Static_RunFunctionLoopCallBackIndex(b.Int(), doomed, 100, 0.01f, 0, done.Void());
    DelayFunction::static_ProgressFunction(b.Float(), done.Void(), doomed, 0, 1, 0.5f, 0, nullptr, false);
    DelayFunction::static_DeltaFunction(c.Float(), done.Void(), doomed, 0.5f, 0, nullptr, false);
    // This would come due at 1 s, well inside the 1.75 s the test runs, so done.calls staying 0
    // shows that a dead owner stops it too.
    DelayFunction::Static_RunFunctionForSeconds(done.Void(), doomed, 1);
    DelayFunction::Static_RunFunctionForFixed(done.Void(), doomed, 30);
    DelayFunction::Static_RunFunctionLoop(a.Void(), owner, 0, 0);
    a.then = [&] {
        if (a.calls == 2) Object::Destroy(doomed);
    };
    Frames(2, 0.25f);
    // Two entries in m_LoopFun and one in each of the other six collections. They are still there
    // because doomed was freed only after the pass of frame 2.
    EXPECT_EQ(EntryCount(), 8u);
    size_t before = journal.size();
    Frames(1, 0.25f);
    EXPECT_EQ(EntryCount(), 1u);  // only a's loop is left
    Frames(4, 0.25f);
    // Frames 3 to 7 add one line each, from a alone.
    EXPECT_EQ(journal.size(), before + 5);
    EXPECT_EQ(done.calls, 0);
    EXPECT_FALSE(DelayFunction::Static_IsRunFunctionLoopUpdate(b.Void()));
}

TEST_F(DelayFunctionTest, DeadOwnerOfAPerFrameLoopNoLongerBlocksItsCallback) {
    GameObject* doomed = GameObject::Create("doomed");
    DelayFunction::Static_RunFunctionLoopUpdate(a.Void(), doomed, -1);
    Object::Destroy(doomed);
    Frames(1);  // freed at the end of the frame, after the pass
    EXPECT_FALSE(DelayFunction::Static_IsRunFunctionLoopUpdate(a.Void()));
    // This form leaves a live entry alone, so the two calls that follow show that the dead owner's
    // entry no longer counts as one.
    DelayFunction::Static_RunFunctionLoopUpdate2(a.Void(), owner, 2);
    Frames(3);
    EXPECT_EQ(journal, (Strings{"a@1", "a@2", "a@3"}));
}

class Ticker : public engine::Behaviour {
  public:
    // The counter lies outside the component, so the test can still read it after the component
    // has been freed.
    explicit Ticker(int* calls) : calls_(calls) {}
    void Tick() { ++*calls_; }

  private:
    int* calls_;
};

TEST_F(DelayFunctionTest, CallbackOfAFreedComponentIsNeverCalled) {
    int calls = 0;
    GameObject* holder = GameObject::Create("holder");
    Ticker* ticker = holder->AddComponent<Ticker>(&calls);
    auto tick = DelayFunction::VoidDelegate::bind<&Ticker::Tick>(ticker);
    DelayFunction::Static_RunFunctionLoop(tick, owner, 0, 0);
    // The owner stays alive throughout, so only the freed target of the delegate can stop these
    // calls. a's third call falls in frame 3, one frame after the last pass in which the ticker
    // existed, and the completion bound to it is skipped.
    DelayFunction::Static_RunFunctionLoopCallBack(a.Void(), owner, 3, 0, 0, tick);
    Frames(1);
    Object::Destroy(ticker);
    Frames(3);
    EXPECT_EQ(calls, 2);  // the loop's first two frames; the completion came after the component was freed
    EXPECT_TRUE(service->m_LoopFun.empty());
}

TEST_F(DelayFunctionTest, DestroyedServiceForgetsEverythingWithoutCalls) {
    DelayFunction::Static_RunFunctionLoopCallBack(a.Void(), owner, 3, 1, 1, done.Void());
    DelayFunction::Static_RunFunctionLoopUpdate(a.Void(), owner, -1);
    DelayFunction::Static_CoolDownFun(b.Void(), 5);
    Object::Destroy(service->gameObject());
    Frames(1);
    // The service lives until the end of the frame, so its last pass has already called the
    // per-frame loop once; that line is not part of what follows.
    journal.clear();
    EXPECT_EQ(DelayFunction::getInstance(), nullptr);

    // Without an instance these requests are dropped quietly, also those whose delay of 0 asks for
    // a call right away.
    DelayFunction::Static_RunFunctionLoop(a.Void(), owner, 0, 0);
    DelayFunction::Static_RunFunctionForSeconds(a.Void(), owner, 0);
    DelayFunction::Static_RunFunctionForFixed(a.Void(), owner, 0);
    DelayFunction::Static_RunFunctionForSecondsUnscaledTime(a.Void(), owner, 0);
    DelayFunction::Static_RunFunctionLoopUpdate(a.Void(), owner, -1);
    DelayFunction::Static_CoolDownFun(a.Void(), 0);
    DelayFunction::static_ProgressFunction(a.Float(), done.Void(), owner, 0, 1, 1, 0, nullptr, false);
    EXPECT_FALSE(DelayFunction::Static_IsRunFunctionLoopUpdate(a.Void()));
    // Only the completions of the counted forms are made without the service.
    DelayFunction::Static_RunFunctionLoopCallBack(a.Void(), owner, 3, 1, 0, done.Void());
    DelayFunction::Static_RunFunctionLoopCallBackParameter(a.Void(), owner, 3, 1, 0, done.Object(), 1);
    // With a service, a cycle of 0 passes the indices inside the request; without one they are
    // skipped and only the completion is called. The two requests above do not wait for their
    // loops' length either: @1 is the frame count at the request.
    DelayFunction::Static_RunFunctionLoopCallBackIndex(a.Int(), owner, 3, 0, 0, done.Void());
    Frames(3);
    EXPECT_EQ(journal, (Strings{"done@1", "done(object)@1", "done@1"}));
}

TEST_F(DelayFunctionTest, SecondServiceTakesOverWhileTheFirstKeepsItsEntries) {
    DelayFunction::Static_RunFunctionLoop(a.Void(), owner, 0, 0);
    DelayFunction* second = GameObject::Create("second")->AddComponent<DelayFunction>();
    EXPECT_EQ(DelayFunction::getInstance(), second);
    // Requests go to the instance created last, but the first service keeps running its own pass,
    // so a is called in both frames from service and b from second.
    DelayFunction::Static_RunFunctionLoop(b.Void(), owner, 0, 0);
    Frames(2);
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(b.calls, 2);
    EXPECT_TRUE(service->m_LoopFun.Contains(a.Void()));
    EXPECT_TRUE(second->m_LoopFun.Contains(b.Void()));
}

}  // namespace
}  // namespace zumzum::test
