/*
 * Small coroutines write what they reach to a shared journal, some with the frame number, and the
 * tests compare that journal with the order expected. A routine runs up to its first wait inside
 * StartCoroutine; after that, Frames moves the engine on and resumes it when its wait is over. The
 * tests cover scaled, real-time and fixed-step waits, nested routines, stopping by handle or by
 * owner, and exceptions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::Routine;
using engine::Time;

// Shared by the tests and the coroutines, so SetUp clears it before each test.
std::vector<std::string> steps;

// The tag is taken by value, which keeps a copy in the coroutine's frame. A reference to a
// temporary string would dangle after the first wait.
Routine Child(std::string tag) {
    steps.push_back(tag + ".begin");
    co_await engine::NextFrame{};
    steps.push_back(tag + ".end");
}

Routine Waits(float seconds) {
    steps.push_back("start@" + std::to_string(Time::frameCount()));
    co_await engine::WaitSeconds{seconds};
    steps.push_back("seconds@" + std::to_string(Time::frameCount()));
    // The child starts at once and the parent goes on in the frame where the child ends, which is
    // why child.end and after-child both belong to frame 5.
    co_await Child("child");
    steps.push_back("after-child@" + std::to_string(Time::frameCount()));
    co_await engine::WaitEndOfFrame{};
    steps.push_back("eof@" + std::to_string(Time::frameCount()));
}

Routine Throws() {
    co_await engine::NextFrame{};
    throw std::runtime_error("routine failed");
}

Routine ChildThrows() {
    co_await engine::NextFrame{};
    throw std::runtime_error("inner");
}

Routine CatchesChild() {
    try {
        co_await ChildThrows();
    } catch (const std::exception& e) {
        steps.push_back(std::string("caught ") + e.what());
    }
}

// Never returns by itself. The counter is written through a pointer, so it must outlive the frames
// that are run.
Routine CountsFixedSteps(int* counter) {
    for (;;) {
        co_await engine::WaitFixedStep{};
        ++*counter;
    }
}

struct Host : engine::Behaviour {};

class RoutineTest : public zumzum::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        steps.clear();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    Host* host = nullptr;
};

TEST_F(RoutineTest, RunsAtOnceThenResumesByItsWaits) {
    Frames(1, 0.1f);  // frame 1
    host->StartCoroutine(Waits(0.25f));
    EXPECT_EQ(steps, (std::vector<std::string>{"start@1"}));
    Frames(3, 0.1f);  // frames 2..4: 0.25 s of scaled time passes during frame 4 (time 0.4 >= 0.1 + 0.25)
    EXPECT_EQ(steps.back(), "child.begin");
    EXPECT_EQ(steps[1], "seconds@4");
    Frames(1, 0.1f);
    EXPECT_EQ(steps, (std::vector<std::string>{"start@1", "seconds@4", "child.begin", "child.end",
                                               "after-child@5", "eof@5"}));
    EXPECT_EQ(engine::Engine::Get().routines().count(), 0u);
}

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroRealtimeDoesNot) {
    struct Flags {
        bool scaled = false, real = false;
    };
    // A local struct's functions cannot use the test's automatic variables, hence the static,
    // which is reset by hand because it keeps its values between runs.
    static Flags flags;
    flags = {};
    struct Local {
        static Routine Scaled() {
            co_await engine::WaitSeconds{0.5f};
            flags.scaled = true;
        }
        static Routine Real() {
            co_await engine::WaitRealtime{0.5f};
            flags.real = true;
        }
    };
    Time::SetTimeScale(0);
    host->StartCoroutine(Local::Scaled());
    host->StartCoroutine(Local::Real());
    // Ten frames make one second of real time, past the 0.5 wait, while scaled time stands still.
    // The six frames after the scale returns to 1 give the scaled wait its 0.6 seconds.
    Frames(10, 0.1f);
    EXPECT_FALSE(flags.scaled);
    EXPECT_TRUE(flags.real);
    Time::SetTimeScale(1);
    Frames(6, 0.1f);
    EXPECT_TRUE(flags.scaled);
}

// Routine b is stopped by its handle and a ends with its host, so neither reaches its second step
// and none stays in the list.
TEST_F(RoutineTest, DiesWithItsOwnerAndWhenStopped) {
    host->StartCoroutine(Child("a"));
    auto handle = host->StartCoroutine(Child("b"));
    host->StopCoroutine(handle);
    engine::Object::Destroy(host->gameObject());
    // Destroy alone leaves the object to be freed later; the flush does it before the next frame
    // runs.
    engine::World::Current().FlushDestroyed();
    Frames(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"a.begin", "b.begin"}));
    EXPECT_EQ(engine::Engine::Get().routines().count(), 0u);
}

Routine WaitsFrames(int frames, std::string tag) {
    for (int i = 0; i < frames; ++i)
        co_await engine::NextFrame{};
    steps.push_back(tag);
}

TEST_F(RoutineTest, StoppingByHandleStopsThatRoutineOnlyAfterOthersWereFreed) {
    // Short routines end and are freed between the long ones, so the handles left point into a list
    // that has shrunk; a handle of a freed routine and the empty handle stop nothing.
    std::vector<engine::RoutineHandle> longOnes;
    engine::RoutineHandle shortOne;
    for (int i = 0; i < 6; ++i) {
        shortOne = host->StartCoroutine(WaitsFrames(1, "short" + std::to_string(i)));
        longOnes.push_back(host->StartCoroutine(WaitsFrames(4, "long" + std::to_string(i))));
    }
    // By now the one-frame routines have ended, while the long ones still have part of their four
    // frames to wait. Clearing the journal leaves room for the long tags alone.
    Frames(2);
    steps.clear();
    host->StopCoroutine(shortOne);
    host->StopCoroutine({});
    for (int i : {0, 3})
        host->StopCoroutine(longOnes[size_t(i)]);
    Frames(4);
    // long5 was started right after the last short one, whose handle must not reach it.
    EXPECT_EQ(steps, (std::vector<std::string>{"long1", "long2", "long4", "long5"}));
}

// An exception nobody catches goes to the log. One thrown by an awaited child comes out of the
// parent's co_await, where the parent can catch it.
TEST_F(RoutineTest, ExceptionsAreLoggedOrReachTheParent) {
    zumzum::test::LogCapture log;
    host->StartCoroutine(Throws());
    host->StartCoroutine(CatchesChild());
    Frames(2);
    EXPECT_TRUE(log.Contains("exception in routine: routine failed"));
    EXPECT_EQ(steps, (std::vector<std::string>{"caught inner"}));
}

TEST_F(RoutineTest, FixedStepsFollowScaledTimeWithTheAccumulator) {
    int fixed = 0;
    host->StartCoroutine(CountsFixedSteps(&fixed));
    Frames(60, 1.0f / 60.0f);  // one second: 50 fixed steps
    EXPECT_EQ(fixed, 50);
    Time::SetTimeScale(2);
    // The scaled frame is 0.667 s, which holds 33 whole steps of 0.02 s; the rest is too short for
    // another step.
    Frames(1, 1.0f);  // a long frame is capped at 1/3 s, times 2
    EXPECT_EQ(fixed, 50 + 33);
    EXPECT_NEAR(Time::deltaTime(), 2.0f / 3.0f, 1e-6);
}

}  // namespace
