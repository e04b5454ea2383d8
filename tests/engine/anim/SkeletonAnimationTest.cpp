/*
 * Drives a SkeletonAnimation through waking, engine frames and direct Update calls, then reads
 * back its track, sprite, pose and bones. Most tests start from Make, whose object wakes with the
 * sample skeleton from SkeletonFixture.h, so the expected numbers come from the JSON there.
 * Setting an animation changes the track, an update carries it into the pose, and sprite and bone
 * positions are read from that pose. The last test skips the data to show the component's empty
 * state.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkeletonFixture.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::SkeletonAnimation;
using engine::TrackEntry;

class SkeletonAnimationTest : public zumzum::test::EngineTest {
  protected:
    // The object stays inactive while the component gets its data and starting animation, because
    // waking is what builds the skeleton. On an active object the component would wake before the
    // asset was set and stay uninitialised, as in the last test.
    SkeletonAnimation* Make(const char* starting = "idle") {
        GameObject* go = GameObject::Create("Piece");
        go->SetActive(false);
        auto* skeleton = go->AddComponent<SkeletonAnimation>();
        skeleton->skeletonDataAsset = zumzum::test::SampleSkeleton();
        skeleton->startingAnimation = starting;
        skeleton->startingLoop = true;
        go->SetActive(true);
        return skeleton;
    }
};

TEST_F(SkeletonAnimationTest, WakingBuildsTheSkeletonAndPlaysTheStartingAnimation) {
    SkeletonAnimation* skeleton = Make();
    ASSERT_TRUE(skeleton->IsValid());
    EXPECT_EQ(skeleton->AnimationState()->GetCurrent(0)->Animation().name(), "idle");
    EXPECT_EQ(skeleton->CurrentSprite(), "piece");
    EXPECT_EQ(skeleton->CurrentPose().offset, engine::Vector2(0, 0.1f));
}

TEST_F(SkeletonAnimationTest, TheEngineAdvancesItInScaledTimeTimesItsOwnScale) {
    SkeletonAnimation* skeleton = Make();
    skeleton->timeScale = 2;
    Frames(1, 0.125f);
    TrackEntry* idle = skeleton->AnimationState()->GetCurrent(0);
    // Time is measured from here, so whatever the first frame added to the track doesn't matter.
    float before = idle->TrackTime();
    Frames(1, 0.25f);
    // A frame of 0.25 s at the component's scale of 2 moves the track by 0.5 s.
    EXPECT_FLOAT_EQ(idle->TrackTime() - before, 0.5f);
    // Idle's two frames split its 1 s, so from 0.5 s on the second one shows, with its scale of
    // 1.1.
    EXPECT_EQ(skeleton->CurrentPose().scale, 1.1f) << "the second frame of idle shows";
    // The engine's scale multiplies the component's own: 0.25 * 0 * 2 adds nothing, however many
    // frames pass.
    engine::Time::SetTimeScale(0);
    Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(idle->TrackTime() - before, 0.5f);
}

TEST_F(SkeletonAnimationTest, FramesShowTheirPictureAndTheSetupPoseComesBack) {
    SkeletonAnimation* skeleton = Make();
    skeleton->AnimationState()->SetAnimation(0, "attack", false);
    // A zero step applies the new animation's first frame to the pose without moving time.
    skeleton->Update(0);
    EXPECT_EQ(skeleton->CurrentSprite(), "piece_attack");
    // The head is set up at y 0.5 and the attack frame scales by 1.2 with no offset, giving 0.6.
    EXPECT_FLOAT_EQ(skeleton->Skeleton()->FindBone("head")->position.y, 0.6f) << "bones ride on the pose";
    skeleton->Skeleton()->SetToSetupPose();
    EXPECT_EQ(skeleton->CurrentSprite(), "piece");
    EXPECT_EQ(skeleton->CurrentPose().scale, 1);
    EXPECT_FLOAT_EQ(skeleton->Skeleton()->FindBone("head")->position.y, 0.5f);
    EXPECT_EQ(skeleton->Skeleton()->FindBone("tail"), nullptr);
}

TEST_F(SkeletonAnimationTest, SkinAndReinitialisation) {
    SkeletonAnimation* skeleton = Make();
    skeleton->AnimationState()->SetAnimation(0, "die", false);
    skeleton->initialSkinName = "gold";
    // Without overwrite an initialised component keeps its state, so neither the starting
    // animation nor the new skin is taken up yet.
    skeleton->Initialize(false);
    EXPECT_EQ(skeleton->AnimationState()->GetCurrent(0)->Animation().name(), "die")
        << "kept without overwrite";
    // Overwriting builds a fresh state: "idle" plays again in place of "die", and initialSkinName
    // takes effect.
    skeleton->Initialize(true);
    EXPECT_EQ(skeleton->AnimationState()->GetCurrent(0)->Animation().name(), "idle");
    skeleton->AnimationState()->SetAnimation(0, "die", false);
    skeleton->Update(0);
    EXPECT_EQ(skeleton->CurrentSprite(), "piece_gold") << "a frame without a picture shows the skin's";
}

// The listener replaces the animation state while Update is still working through the old one's
// events. A step of 0.5 s reaches attack's events at 0 and 0.5 s, so the callback does run. The
// final track time of 0 shows that the rest of the step isn't applied to the new state.
TEST_F(SkeletonAnimationTest, AListenerMayReinitialiseWhileTheStateAdvances) {
    SkeletonAnimation* skeleton = Make("attack");
    struct Reset {
        SkeletonAnimation* skeleton;
        void Again(TrackEntry&, const engine::AnimationEvent&) { skeleton->Initialize(true); }
    } reset{skeleton};
    skeleton->AnimationState()->Event.Add(
        engine::Callback<void(TrackEntry&, const engine::AnimationEvent&)>::bind<&Reset::Again>(&reset));
    skeleton->Update(0.5f);
    EXPECT_EQ(skeleton->AnimationState()->GetCurrent(0)->TrackTime(), 0);
}

TEST_F(SkeletonAnimationTest, WithoutDataItStaysUninitialised) {
    auto* skeleton = GameObject::Create("Empty")->AddComponent<SkeletonAnimation>();
    EXPECT_FALSE(skeleton->IsValid());
    EXPECT_EQ(skeleton->Skeleton(), nullptr);
    EXPECT_EQ(skeleton->CurrentSprite(), "");
    // Updating with no skeleton must simply return; reaching the end of the test is the check.
    skeleton->Update(1);
}

}  // namespace
