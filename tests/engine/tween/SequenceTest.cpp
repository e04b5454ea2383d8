/*
 * Sequences built from tweens, callbacks and intervals are played in quarter-second frames, and
 * the tests compare positions and a log of callbacks after chosen frames. A sequence hands its
 * time to its steps in turn, and a tween put into one is no longer run by the module on its own.
 * The tests also cover loops, the death of a target or link, nesting during the module's pass, and
 * unscaled time.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenModule.h"

namespace {

using engine::GameObject;
using engine::Sequence;
using engine::Transform;
using engine::Tween;
using engine::Vector3;

class SequenceTest : public zumzum::test::TweenFixture {
  protected:
    // The callbacks hold it by reference; as a fixture member it is new for each test.
    std::vector<std::string> log;
};

TEST_F(SequenceTest, StepsPlayInTurnAndCallbacksRunInOrder) {
    Sequence::Create()
        .AppendCallback([&] { log.push_back("begin"); })
        .Append(Tween::LocalMoveX(target, 10, 0.5f).OnComplete([&] { log.push_back("moved x"); }))
        .AppendCallback([&] { log.push_back("a"); })
        .AppendInterval(0.25f)
        .AppendCallback([&] { log.push_back("b"); })
        .Append(Tween::LocalMoveY(target, 4, 0.5f))
        .OnComplete([&] { log.push_back("done"); });
    Frames(1, kFrame);
    EXPECT_EQ(log, std::vector<std::string>{"begin"});
    EXPECT_FLOAT_EQ(target->localPosition().x, 5);
    // One second has passed: x ended at 0.5, the interval at 0.75, and the y move has had 0.25 of
    // its 0.5 s, so y is 2. The sequence ends at 1.25 s, within the next two frames.
    Frames(3, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "moved x", "a", "b"}));
    EXPECT_EQ(target->localPosition(), Vector3(10, 2, 0));
    Frames(2, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "moved x", "a", "b", "done"}));
    EXPECT_EQ(target->localPosition(), Vector3(10, 4, 0));
}

// Both 0.1 s moves fit in one 0.25 s frame, so time left over from a step must pass on to the
// next. The callback sees x at 10, which shows that the first move was finished before the second
// began.
TEST_F(SequenceTest, OneLongFrameRunsEveryStepInOrderWithItsOwnStartValues) {
    Sequence::Create()
        .Append(Tween::LocalMove(target, {10, 0, 0}, 0.1f))
        .AppendCallback([&] { log.push_back("x=" + std::to_string(int(target->localPosition().x))); })
        .Append(Tween::LocalMove(target, {10, 10, 0}, 0.1f))
        .OnComplete([&] { log.push_back("done"); });
    Frames(1, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"x=10", "done"}));
    EXPECT_EQ(target->localPosition(), Vector3(10, 10, 0));
}

TEST_F(SequenceTest, JoinedTweensPlayTogether) {
    Transform* other = GameObject::Create("Other")->transform();
    Sequence::Create()
        .Append(Tween::LocalMoveX(target, 10, 1))
        .Join(Tween::Scale(other, 3, 0.5f))
        .Append(Tween::LocalMoveY(target, 8, 1));
    // At 0.5 s the joined scale has ended and the move is half done. The y move waits for the
    // longer of the two, so y is still 0.
    Frames(2, kFrame);
    EXPECT_FLOAT_EQ(target->localPosition().x, 5);
    EXPECT_FLOAT_EQ(other->localScale().x, 3);
    EXPECT_EQ(target->localPosition().y, 0);
}

TEST_F(SequenceTest, LoopsRewindTheStepsAndRunTheCallbacksEachTime) {
    int completions = 0;
    Sequence::Create()
        .Append(Tween::LocalMoveX(target, 10, 0.5f))
        .AppendCallback([&] { log.push_back("turn"); })
        .Append(Tween::LocalMoveX(target, 20, 0.5f))
        .SetLoops(2)
        .OnComplete([&] { ++completions; });
    // 1.25 s is one whole loop of 1 s plus 0.25 s of the next.
    Frames(5, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"turn"}));
    EXPECT_FLOAT_EQ(target->localPosition().x, 5);  // the second loop starts from the first step's start
    Frames(4, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"turn", "turn"}));
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(target->localPosition().x, 20);
}

// The first sequence loses the target of its tween, the second the object it was linked to. Either
// way it stops without running its later callbacks.
TEST_F(SequenceTest, ASequenceDiesWithATargetOfItsTweensAndWithItsLink) {
    Transform* linkedTarget = GameObject::Create("Linked")->transform();
    GameObject* link = GameObject::Create("Link");
    Sequence byTarget = Sequence::Create().Append(Tween::LocalMoveX(target, 10, 1)).AppendCallback([&] {
        log.push_back("target");
    });
    Sequence byLink = Sequence::Create(link).Append(Tween::LocalMoveX(linkedTarget, 10, 1)).OnComplete([&] {
        log.push_back("link");
    });
    Frames(1, kFrame);
    FreeNow(target->gameObject());
    FreeNow(link);
    Frames(6, kFrame);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(byTarget.IsPlaying());
    EXPECT_FALSE(byLink.IsPlaying());
    // The linked sequence's target is still alive, so it shows where the tween stopped: a quarter
    // of the way, not moved to its end.
    EXPECT_FLOAT_EQ(linkedTarget->localPosition().x, 2.5f);
}

TEST_F(SequenceTest, NestedTweensArePlayedOnlyByTheirSequence) {
    Tween step = Tween::LocalMoveX(target, 10, 1);
    Sequence sequence = Sequence::Create().SetUpdate(true).Append(step);
    // The step has left the module's own list, so the sequence is the one entry counted.
    EXPECT_EQ(engine::TweenModule::Get().Count(), 1u);
    Frames(2, kFrame);
    step.Restart();  // the sequence owns its timing
    EXPECT_FLOAT_EQ(target->localPosition().x, 5);
    EXPECT_TRUE(step.IsPlaying());
    Sequence::Create().Append(step);  // already nested: stays where it is
    // Going back to 0 shows that the first sequence still owns the step after the second tried to
    // take it.
    sequence.Restart();
    EXPECT_EQ(target->localPosition().x, 0);
}

// The tweens run in the order they were made, so first completes before moved has had its turn.
// Taking moved out of the list at that point must neither skip the tween after it nor run it
// twice, and the new sequence starts with the next frame.
TEST_F(SequenceTest, ACallbackMayNestAPlayingTweenWhileThePassRuns) {
    Transform* nested = GameObject::Create("Nested")->transform();
    Transform* after = GameObject::Create("After")->transform();
    Tween first = Tween::LocalMoveX(target, 1, 0.25f);
    Tween moved = Tween::LocalMoveX(nested, 10, 1);
    Tween::LocalMoveX(after, 10, 1);
    first.OnComplete([&] { Sequence::Create().Append(moved); });
    Frames(1, kFrame);
    EXPECT_EQ(nested->localPosition().x, 0) << "taken out before its turn in the pass";
    EXPECT_FLOAT_EQ(after->localPosition().x, 2.5f) << "the tweens after it still run once";
    Frames(1, kFrame);
    EXPECT_FLOAT_EQ(nested->localPosition().x, 2.5f);
    EXPECT_FLOAT_EQ(after->localPosition().x, 5);
}

// The unscaled setting is made on the sequence, after the append, and its step must follow it.
TEST_F(SequenceTest, AnUnscaledSequenceRunsWhileTheGameIsPaused) {
    Sequence::Create().Append(Tween::LocalMoveX(target, 10, 1)).SetUpdate(true);
    engine::Time::SetTimeScale(0);
    Frames(2, kFrame);
    EXPECT_FLOAT_EQ(target->localPosition().x, 5);
}

}  // namespace
