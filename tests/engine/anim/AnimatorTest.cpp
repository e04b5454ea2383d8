/*
 * Drives an Animator with two hand-made clips and checks its state info, sprites and events. SetUp
 * builds the component on an inactive object, gives it clips and a listener, then activates it, so
 * each test begins in the first clip. The tests move time on either by calling Update with seconds
 * or by running an engine frame, and read the results from the state info and from the log that
 * collects event names.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using engine::AnimationClip;
using engine::AnimationEvent;
using engine::Animator;

// Holds the names of the reported events in order of arrival, over all clips.
struct EventLog {
    std::vector<std::string> names;
    void On(const AnimationEvent& event) { names.push_back(event.functionName); }
};

class AnimatorTest : public zumzum::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* go = engine::GameObject::Create("Avatar");
        // Kept inactive while it is being filled, so that the clips and the listener are in place
        // before the animator starts; with no clips there would be no first state to enter.
        go->SetActive(false);
        animator = go->AddComponent<Animator>();
        // The first clip is the starting state: one second long, looping, two pictures. The second
        // plays once, has no frames, and puts one event in its middle and one exactly at its end.
        animator->clips = {
            std::make_shared<const AnimationClip>(
                "idle", 1.0f, std::vector<AnimationEvent>{},
                std::vector<engine::AnimationFrame>{{.sprite = "idle_0"}, {.sprite = "idle_1"}}, true),
            std::make_shared<const AnimationClip>(
                "hit", 0.5f, std::vector<AnimationEvent>{{0.25f, "OnHit"}, {0.5f, "OnEnd"}}),
        };
        animator->events.Add(engine::Callback<void(const AnimationEvent&)>::bind<&EventLog::On>(&log));
        go->SetActive(true);
    }
    Animator* animator = nullptr;
    EventLog log;
};

TEST_F(AnimatorTest, StartsInTheFirstStateAndLoopsALoopingClip) {
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("idle"));
    EXPECT_TRUE(info.loop);
    EXPECT_EQ(animator->CurrentSprite(), "idle_0");
    // The normalized time keeps the loops already played, so 1.75 and not 0.75. The fraction 0.75
    // falls in the second half, which shows the second of the two pictures.
    animator->Update(1.75f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.75f);
    EXPECT_EQ(animator->CurrentSprite(), "idle_1");
}

TEST_F(AnimatorTest, PlayingAStateFiresItsEventsOnceAndHoldsItsEnd) {
    animator->Play("hit");
    animator->Update(0.3f);
    EXPECT_EQ(log.names, std::vector<std::string>{"OnHit"});
    // This step runs well past the end at 0.5 s, and the event lying on the end must still be
    // reported; the next step must not repeat it.
    animator->Update(1);
    EXPECT_EQ(log.names, (std::vector<std::string>{"OnHit", "OnEnd"}));
    animator->Update(1);
    EXPECT_EQ(log.names.size(), 2u);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_GE(info.normalizedTime, 1);
    // The clip was made without frames, so there is none to return.
    EXPECT_EQ(animator->CurrentFrame(), nullptr);
}

TEST_F(AnimatorTest, PlayFromANormalizedTimeAndTheEngineSpeed) {
    // The start is a share of the clip: 0.5 of 0.5 s is 0.25 s, right where OnHit lies.
    animator->Play("hit", -1, 0.5f);
    // The frame's 0.125 s is halved by the time scale and doubled by the speed, so the clip moves
    // from 0.25 to 0.375 s, which is 0.75 of its length.
    animator->speed = 2;
    engine::Time::SetTimeScale(0.5f);
    Frames(1, 0.125f);
    // 0.125 s of animation from 0.25 s: an event at the time played from is reported.
    EXPECT_EQ(log.names, std::vector<std::string>{"OnHit"});
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
}

TEST_F(AnimatorTest, UnknownStatesAndLayersKeepTheCurrentState) {
    zumzum::test::LogCapture capture;
    animator->Play("fly");
    // The clip exists but the layer doesn't, and that alone must keep idle playing.
    animator->Play("hit", 1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    EXPECT_TRUE(capture.Contains("fly"));
    // Asking for an unknown layer gives a blank info rather than an error.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).name, "");
    EXPECT_EQ(animator->FindClip("hit")->length(), 0.5f);
}

}  // namespace
