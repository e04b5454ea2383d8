/*
 * Tweens are started on a target and played in quarter-second frames, after which positions,
 * scales, colours or callback counts are compared with values worked out by hand. A table of cases
 * covers easing, delay and looping on a single move; the other tests cover the life of a tween:
 * completion, restart, kill, and the loss of its target. A new tween waits for the next frame,
 * reads its start value when its delay is over, and leaves the module once it has finished.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Transform;
using engine::Tween;
using engine::Vector3;

using TweenTest = zumzum::test::TweenFixture;

// One row of the timing table, for a move of local x from 0 to 10 in one second.
struct TimingCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    std::string name;
    Ease ease;
    float delay;
    // Number of passes; -1 repeats without end.
    int loops;
    LoopType loopType;
    // Frames of 0.25 s to run before x is compared.
    int frames;
    float expectedX;
};

// Joins the tween fixture, which gives the target, with the parameter access that TEST_P needs.
class TweenTimingTest : public TweenTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(TweenTimingTest, LocalXAfterFrames) {
    const TimingCase& c = GetParam();
    Tween::LocalMoveX(target, 10, 1).SetEase(c.ease).SetDelay(c.delay).SetLoops(c.loops, c.loopType);
    Frames(c.frames, kFrame);
    // The OutBack values in the table are rounded to four decimals, hence the tolerance.
    EXPECT_NEAR(target->localPosition().x, c.expectedX, 1e-4f);
}

// Frames times 0.25, less the delay, gives the time played. YoyoComesBack plays 1.25 s, so it is a
// quarter into the way back, at 7.5. EndlessKeepsLooping plays 3.25 s and stands at 2.5 in its
// fourth pass. Rows with more frames than the tween needs check that the end value stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, TweenTimingTest,
    ::testing::Values(TimingCase{"LinearQuarter", Ease::Linear, 0, 1, LoopType::Restart, 1, 2.5f},
                      TimingCase{"LinearHalf", Ease::Linear, 0, 1, LoopType::Restart, 2, 5},
                      TimingCase{"LinearEnd", Ease::Linear, 0, 1, LoopType::Restart, 4, 10},
                      TimingCase{"LinearStaysAtEnd", Ease::Linear, 0, 1, LoopType::Restart, 9, 10},
                      // 1 + u^2 (2.70158 u + 1.70158) with u = t - 1: overshoots before it lands.
                      TimingCase{"OutBackQuarter", Ease::OutBack, 0, 1, LoopType::Restart, 1, 8.1741f},
                      TimingCase{"OutBackHalf", Ease::OutBack, 0, 1, LoopType::Restart, 2, 10.8770f},
                      TimingCase{"OutBackThreeQuarters", Ease::OutBack, 0, 1, LoopType::Restart, 3, 10.6414f},
                      TimingCase{"OutBackEnd", Ease::OutBack, 0, 1, LoopType::Restart, 4, 10},
                      TimingCase{"DelayNotStarted", Ease::Linear, 0.5f, 1, LoopType::Restart, 2, 0},
                      TimingCase{"DelayThenQuarter", Ease::Linear, 0.5f, 1, LoopType::Restart, 3, 2.5f},
                      TimingCase{"DelayEnd", Ease::Linear, 0.5f, 1, LoopType::Restart, 6, 10},
                      TimingCase{"RestartLoopSecondPass", Ease::Linear, 0, 2, LoopType::Restart, 5, 2.5f},
                      TimingCase{"RestartLoopsEnd", Ease::Linear, 0, 2, LoopType::Restart, 12, 10},
                      TimingCase{"YoyoComesBack", Ease::Linear, 0, 2, LoopType::Yoyo, 5, 7.5f},
                      TimingCase{"YoyoEndsAtStart", Ease::Linear, 0, 2, LoopType::Yoyo, 12, 0},
                      TimingCase{"EndlessKeepsLooping", Ease::Linear, 0, -1, LoopType::Restart, 13, 2.5f}),
    [](const auto& info) { return info.param.name; });

TEST_F(TweenTest, CompletionRunsOnceAtTheEndAndTheTweenStopsPlaying) {
    int completions = 0;
    Tween tween = Tween::Move(target, {4, 8, 0}, 0.5f).OnComplete([&] { ++completions; });
    Frames(1, kFrame);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(completions, 0);
    Frames(1, kFrame);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(target->position(), Vector3(4, 8, 0));
    // Further frames must neither call the callback again nor keep the finished tween in the
    // module.
    Frames(3, kFrame);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(engine::TweenModule::Get().Count(), 0u);
}

TEST_F(TweenTest, StartValuesAreReadWhenTheDelayHasPassed) {
    Tween::LocalMoveX(target, 10, 1).SetDelay(0.5f);
    Frames(1, kFrame);
    target->SetLocalPosition({6, 0, 0});  // moved by someone else before the tween starts
    // 0.75 s in total leaves 0.25 s after the delay, so x is 6 + (10 - 6) * 0.25 = 7. A start
    // value read when the tween was made would give 2.5.
    Frames(2, kFrame);
    EXPECT_FLOAT_EQ(target->localPosition().x, 7);
}

TEST_F(TweenTest, ScaledTweensFollowTheTimeScaleAndUnscaledOnesRealTime) {
    Transform* unscaled = GameObject::Create("Unscaled")->transform();
    Tween::LocalMoveX(target, 10, 1);
    Tween::LocalMoveX(unscaled, 10, 1).SetUpdate(true);
    engine::Time::SetTimeScale(0);
    Frames(2, kFrame);
    EXPECT_EQ(target->localPosition().x, 0);
    EXPECT_FLOAT_EQ(unscaled->localPosition().x, 5);
    engine::Time::SetTimeScale(2);
    // One frame at scale 2 counts as 0.5 s for the scaled tween, taking it from 0 to 5, and as
    // 0.25 s for the unscaled one, from 5 to 7.5.
    Frames(1, kFrame);
    EXPECT_FLOAT_EQ(target->localPosition().x, 5);
    EXPECT_FLOAT_EQ(unscaled->localPosition().x, 7.5f);
}

TEST_F(TweenTest, RestartShowsTheStartAtOnceAndPlaysTheWholeTweenAgain) {
    int completions = 0;
    Tween tween = Tween::Scale(target, 3, 1).SetDelay(0.25f).OnComplete([&] { ++completions; });
    // 0.75 s less the delay of 0.25 is half the tween, so the scale is 1 + (3 - 1) * 0.5 = 2.
    Frames(3, kFrame);
    EXPECT_FLOAT_EQ(target->localScale().x, 2);
    tween.Restart();
    EXPECT_EQ(target->localScale(), Vector3(1, 1, 1));
    // The restart plays the delay again too: 0.25 + 1 s takes five frames, so four are not enough
    // to complete.
    Frames(4, kFrame);
    EXPECT_EQ(completions, 0);
    Frames(1, kFrame);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(target->localScale(), Vector3(3, 3, 3));
    tween.Restart();  // finished: nothing to restart
    EXPECT_EQ(target->localScale(), Vector3(3, 3, 3));
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedIsDroppedWithoutItsCallback) {
    int completions = 0;
    Tween tween = Tween::LocalMove(target, {10, 0, 0}, 0.5f).OnComplete([&] { ++completions; });
    Frames(1, kFrame);
    // The target is lost halfway through, before the callback is due.
    FreeNow(target->gameObject());
    Frames(4, kFrame);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(engine::TweenModule::Get().Count(), 0u);
}

// A plain Kill leaves x where it was, at 2.5. Kill(true) moves the target to its end value and
// runs the callback, so the list of callbacks holds that one name.
TEST_F(TweenTest, KillStopsWithoutTheCallbackUnlessAskedToComplete) {
    std::vector<std::string> done;
    Tween stopped = Tween::LocalMoveX(target, 10, 1).OnComplete([&] { done.push_back("stopped"); });
    Transform* other = GameObject::Create("Other")->transform();
    Tween completed = Tween::LocalMoveX(other, 10, 1).OnComplete([&] { done.push_back("completed"); });
    Frames(1, kFrame);
    stopped.Kill();
    completed.Kill(true);
    Frames(4, kFrame);
    EXPECT_EQ(done, std::vector<std::string>{"completed"});
    EXPECT_FLOAT_EQ(target->localPosition().x, 2.5f);
    EXPECT_FLOAT_EQ(other->localPosition().x, 10);
    EXPECT_FALSE(stopped.IsPlaying());
}

// The callback runs in the middle of the module's pass. The tween it makes gets none of that
// frame's time and moves for the first time in the next one.
TEST_F(TweenTest, ATweenMadeByACallbackFirstRunsTheNextFrame) {
    Transform* second = GameObject::Create("Second")->transform();
    Tween::LocalMoveX(target, 1, 0.25f).OnComplete([&] { Tween::LocalMoveX(second, 10, 1); });
    Frames(1, kFrame);
    EXPECT_EQ(second->localPosition().x, 0);
    Frames(1, kFrame);
    EXPECT_FLOAT_EQ(second->localPosition().x, 2.5f);
}

TEST_F(TweenTest, ACallbackMayRestartItsOwnTween) {
    int completions = 0;
    // Declared before it is assigned so that the lambda can hold it by reference; the callback
    // runs in a later frame, when the variable holds the tween.
    Tween tween;
    tween = Tween::LocalMoveX(target, 10, 0.5f).OnComplete([&] {
        // Restarts after the first and second completion, so the third is the last. Unlike a
        // restart after the tween has finished, one made from its own callback takes effect.
        if (++completions < 3) tween.Restart();
    });
    // Three runs of two frames need six; the spare frames would show a fourth completion.
    Frames(12, kFrame);
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, RotationTurnsTheWholeWayWithoutWrapping) {
    Tween::Rotate(target, {0, 0, 360}, 1);
    Frames(3, kFrame);
    // The angle is read back as it was set, so 270 does not turn into -90, nor 360 into 0.
    EXPECT_FLOAT_EQ(target->eulerAngles().z, 270);
    // Made as a child of the turning target, so its local angle must stay free of the parent's
    // turn. Two frames bring it halfway, to -45, while the parent reaches 360.
    Tween::LocalRotate(GameObject::Create("Back", target)->transform(), {0, 0, -90}, 1);
    Frames(2, kFrame);
    EXPECT_FLOAT_EQ(target->eulerAngles().z, 360);
    EXPECT_FLOAT_EQ(target->GetChild(0)->localEulerAngles().z, -45);
}

TEST_F(TweenTest, FadesAndColoursChangeTheirTargetsAlpha) {
    auto* image = GameObject::Create("Image")->AddComponent<engine::Image>();
    auto* group = GameObject::Create("Group")->AddComponent<engine::CanvasGroup>();
    auto* tinted = GameObject::Create("Tinted")->AddComponent<engine::Image>();
    Tween::Fade(image, 0, 1);
    Tween::Fade(group, 0.5f, 0.5f);
    Tween::ColorTo(tinted, {0, 0, 1, 0}, 1);
    // Half a second is half of the one-second fades and the whole of the group's.
    Frames(2, kFrame);
    EXPECT_FLOAT_EQ(image->color().a, 0.5f);
    EXPECT_FLOAT_EQ(image->color().r, 1);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    // Halfway from white to 0, 0, 1, 0: red, green and alpha are at 0.5, and blue stays at 1.
    // ColorTo moves alpha with the colour, whereas Fade leaves the colour alone.
    EXPECT_EQ(tinted->color(), (engine::Color{0.5f, 0.5f, 1, 0.5f}));
}

TEST_F(TweenTest, NumberTweensHandEveryValueToTheSetterAndDieWithTheirOwner) {
    std::vector<float> values;
    Tween::Number(target->gameObject(), 100, 200, 1, [&](float v) { values.push_back(v); });
    Frames(2, kFrame);
    ASSERT_EQ(values, (std::vector<float>{125, 150}));
    FreeNow(target->gameObject());
    // Counted after the owner is gone, so the frames that follow must add nothing.
    size_t handed = values.size();
    Frames(3, kFrame);
    EXPECT_EQ(values.size(), handed);
}

TEST_F(TweenTest, ACurveEasesByItsKeys) {
    // The curve falls from 1 at time 0 to 0 at time 1, so a quarter of the way in it gives 0.75
    // and x is 7.5. A curve that starts at 1 puts the target near its end value first.
    Tween::LocalMoveX(target, 10, 1).SetEase(engine::AnimationCurve::Linear(0, 1, 1, 0));
    Frames(1, kFrame);
    EXPECT_FLOAT_EQ(target->localPosition().x, 7.5f);
}

// The target's own position is the start of the path, and the last point must be met exactly when
// the time is up.
TEST_F(TweenTest, APathPassesThroughItsPointsAtAnEvenSpeed) {
    target->SetLocalPosition({0, 0, 0});
    Tween::LocalPath(target, {{10, 0, 0}, {20, 0, 0}, {20, 10, 0}}, 1);
    std::vector<Vector3> seen;
    for (int i = 0; i < 4; ++i) {
        Frames(1, kFrame);
        seen.push_back(target->localPosition());
    }
    EXPECT_EQ(seen.back(), Vector3(20, 10, 0));
    // Every quarter of the time covers about a quarter of the length, on the curve through the points.
    float lengths[3] = {seen[0].x, seen[1].x - seen[0].x, 0};
    // The first two samples lie on the stretch that runs along x, so their x values stand for the
    // length covered. The points are 10 apart, 30 in all, which puts a quarter near 7.5; the
    // tolerance allows for the bend of the curve.
    EXPECT_NEAR(lengths[0], lengths[1], 0.3f);
    EXPECT_NEAR(seen[0].y, 0, 0.5f);
}

}  // namespace
