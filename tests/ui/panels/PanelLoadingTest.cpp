// The loading bars: the launch bar fills over 1.2 s of game time and goes 0.5 s later; the scene-switch bar
// runs its steps on every third tick, one tick a frame, and goes 0.3 s after its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "foundation/timers/DelayFunction.h"
#include "tests/ui/UiFixture.h"
#include "ui/panels/PanelLoading.h"
#include "ui/panels/PanelLoadingLevel.h"

namespace zumzum::test {
namespace {

using LoadStep = PanelLoadingLevel::Step;

class PanelLoadingTest : public UiFixture {
  protected:
    static int BarsOnTheLoadingLayer() { return LayerControl::Loading->childCount(); }

    // What a step saw when it ran: the frame (counted from SetInit) and the bar's fill.
    struct Ran {
        std::string step;
        int frame = 0;
        float fill = 0;
        bool operator==(const Ran&) const = default;
    };
    std::vector<Ran> ran;
    int frame = 0;
    engine::Ref<PanelLoadingLevel> bar;

    LoadStep Record(std::string name) {
        return [this, name] { ran.push_back({name, frame, bar->I_Progress->fillAmount()}); };
    }
    PanelLoadingLevel* Start(std::vector<LoadStep> steps) {
        bar = PanelLoadingLevel::Create();
        bar->SetInit(std::move(steps));
        return bar.Get();
    }
    void StepFrames(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            Step();
        }
    }
};

TEST_F(PanelLoadingTest, TheLaunchBarFillsInGameTimeAndGoesHalfASecondAfterItIsFull) {
    PanelLoading* launch = PanelLoading::Create();
    ASSERT_NE(launch, nullptr);
    EXPECT_EQ(launch->transform()->parent(), LayerControl::Loading.Get());
    engine::Ref<engine::Image> fill = launch->I_Progress;
    ASSERT_NE(fill, nullptr);
    launch->SetInit();
    Step(12);  // 0.6 s
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.05f);

    engine::Time::SetTimeScale(0);
    Step(10);
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.05f) << "held while the game is paused";
    engine::Time::SetTimeScale(1);

    Step(13);  // 1.25 s of game time
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1);
    Step(8);  // 1.65 s
    EXPECT_EQ(BarsOnTheLoadingLayer(), 1);
    Step(2);  // 1.75 s
    EXPECT_EQ(BarsOnTheLoadingLayer(), 0);
}

TEST_F(PanelLoadingTest, StepKRunsOnTickThreeKOneTickAFrameThenTheBarFillsAndGoes) {
    struct Case {
        int steps;
        std::vector<int> frames;  // of the steps, one tick a frame from the first frame
        int lastTickFrame;
    };
    const Case cases[] = {{6, {1, 4, 7, 10, 13, 16}, 18}, {2, {1, 4}, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        ran.clear();
        frame = 0;
        std::vector<LoadStep> steps;
        for (int k = 0; k < c.steps; ++k)
            steps.push_back(Record(std::to_string(k)));
        PanelLoadingLevel* level = Start(std::move(steps));
        EXPECT_EQ(level->transform()->parent(), LayerControl::Loading.Get());
        EXPECT_EQ(level->loopTime, 3 * c.steps);
        StepFrames(c.lastTickFrame - 1);
        ASSERT_EQ(ran.size(), static_cast<size_t>(c.steps));
        for (int k = 0; k < c.steps; ++k) {
            EXPECT_EQ(ran[k].step, std::to_string(k));
            EXPECT_EQ(ran[k].frame, c.frames[k]);
            EXPECT_FLOAT_EQ(ran[k].fill, static_cast<float>(3 * k) / (3.0f * c.steps));
        }
        EXPECT_FLOAT_EQ(bar->I_Progress->fillAmount(),
                        static_cast<float>(3 * c.steps - 2) / (3.0f * c.steps));
        StepFrames(1);
        EXPECT_FLOAT_EQ(bar->I_Progress->fillAmount(), 1) << "the end follows the last tick";
        StepFrames(5);  // 0.25 s
        EXPECT_NE(bar, nullptr);
        StepFrames(2);  // 0.35 s
        EXPECT_EQ(bar, nullptr) << "gone 0.3 s after the end";
    }
}

TEST_F(PanelLoadingTest, AnEmptyStepListEndsAtOnce) {
    PanelLoadingLevel* level = Start({});
    EXPECT_EQ(level->loopTime, 0);
    EXPECT_FLOAT_EQ(level->I_Progress->fillAmount(), 1) << "filled before any frame";
    StepFrames(5);
    EXPECT_NE(bar, nullptr);
    StepFrames(2);
    EXPECT_EQ(bar, nullptr);
}

TEST_F(PanelLoadingTest, AnEmptyEntryIsSkippedAndTheOthersKeepTheirTicks) {
    Start({Record("first"), LoadStep{}, Record("third")});
    StepFrames(10);
    EXPECT_EQ(ran, (std::vector<Ran>{{"first", 1, 0}, {"third", 7, 6.0f / 9}}));
}

TEST_F(PanelLoadingTest, TheBarHoldsWhileTheGameIsPaused) {
    Start({Record("first"), Record("second")});
    engine::Time::SetTimeScale(0);
    StepFrames(10);
    EXPECT_EQ(ran.size(), 1u) << "the first tick is due at once; the next ones wait for game time";
    engine::Time::SetTimeScale(1);
    StepFrames(3);
    EXPECT_EQ(ran.size(), 2u);
}

// A screen torn down by a step, with timers of its own, like the battle scene or the home screens.
struct Screen {
    void EveryFrame() { ++frames; }
    int frames = 0;
};

TEST_F(PanelLoadingTest, AStepThatDestroysAScreenWithTimersOfItsOwnLeavesTheBarRunning) {
    engine::GameObject* screenObject = engine::GameObject::Create("Screen");
    engine::Ref<engine::GameObject> screen = screenObject;
    Screen counter;
    const auto everyFrame = DelayFunction::VoidDelegate::bind<&Screen::EveryFrame>(&counter);
    DelayFunction::Static_RunFunctionLoopUpdate(everyFrame, screen, -1);
    bool aliveWithinTheStep = false;
    Start({[&] {
               engine::Object::Destroy(screen.Get());
               // The destroy is deferred to the end of the frame: the rest of the step still finds it.
               aliveWithinTheStep = screen != nullptr;
           },
           Record("rebuild")});
    StepFrames(1);
    EXPECT_TRUE(aliveWithinTheStep);
    EXPECT_EQ(screen, nullptr);
    const int framesBeforeTheTeardown = counter.frames;
    StepFrames(5);
    EXPECT_EQ(counter.frames, framesBeforeTheTeardown) << "the screen's timers died with it";
    EXPECT_FALSE(DelayFunction::Static_IsRunFunctionLoopUpdate(everyFrame));
    EXPECT_EQ(ran, (std::vector<Ran>{{"rebuild", 4, 0.5f}}));
}

TEST_F(PanelLoadingTest, AStepThatDestroysTheBarItselfStopsTheLaterSteps) {
    Start({[this] { engine::Object::Destroy(bar->gameObject()); }, Record("never")});
    StepFrames(8);
    EXPECT_EQ(bar, nullptr);
    EXPECT_TRUE(ran.empty());
}

}  // namespace
}  // namespace zumzum::test
