// The placeholder animations the build ships, named by id in templates as the game's templates name them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/TemplateInstancer.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

class ShippedAnimationsTest : public zumzum::test::EngineTest {
  protected:
    // Builds an object from a template text and fails the test if the instancer reports errors.
    // errors.front() is evaluated only when the check fails, so an empty list is never read.
    GameObject* Instance(const char* text) {
        std::vector<std::string> errors;
        GameObject* go = engine::TemplateInstancer::Instantiate(nlohmann::json::parse(text), nullptr, errors);
        EXPECT_TRUE(errors.empty()) << errors.front();
        return go;
    }
};

TEST_F(ShippedAnimationsTest, APieceTemplateLoadsItsSkeletonAndVisiblyPlaysEachAnimation) {
    GameObject* piece = Instance(R"({"name": "Piece", "components": [{"type": "SkeletonAnimation",
        "skeletonDataAsset": "Skeleton_Piece", "startingAnimation": "idle", "startingLoop": true,
        "timeScale": 1}]})");
    auto* skeleton = piece->GetComponent<engine::SkeletonAnimation>();
    // Fatal, because the loop below uses the animation state without checking it.
    ASSERT_TRUE(skeleton->IsValid());
    EXPECT_EQ(skeleton->CurrentSprite(), "")
        << "the skeleton names no picture: the piece's body draws its own";
    for (const char* name : {"idle", "attack", "animation", "die"}) {
        skeleton->AnimationState()->SetAnimation(0, name, false);
        // Collects the distinct pairs of scale and vertical offset seen over twelve steps of 0.05
        // s, 0.6 s in all. More than one pair means that the piece visibly moves. Sideways
        // movement alone would not count, as offset.x is left out.
        std::set<std::pair<float, float>> poses;
        for (int frame = 0; frame < 12; ++frame) {
            skeleton->Update(0.05f);
            poses.insert({skeleton->CurrentPose().scale, skeleton->CurrentPose().offset.y});
        }
        EXPECT_GT(poses.size(), 1u) << name << " shows one pose only";
    }
}

TEST_F(ShippedAnimationsTest, TheAvatarsAnimatorPlaysItsClipsByName) {
    // The template names clips by asset id, such as Avatar_run_R, while Play and IsName use the
    // clip's own name, run_R. The first clip listed is the starting state.
    GameObject* avatar = Instance(R"({"name": "Avatar", "components": [{"type": "Animator",
        "clips": ["Avatar_idle", "Avatar_hit", "Avatar_run_R"], "speed": 1}]})");
    auto* animator = avatar->GetComponent<engine::Animator>();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    EXPECT_EQ(animator->CurrentSprite(), "anim_avatar");
    animator->Play("run_R");
    // Goes a little way into the run, since the lean is checked on the frame shown at that time;
    // the clip must have one there.
    animator->Update(0.15f);
    EXPECT_GT(animator->CurrentFrame()->offset.x, 0) << "running right leans right";
    EXPECT_FLOAT_EQ(animator->FindClip("hit")->length(), 0.3f);
}

TEST_F(ShippedAnimationsTest, AnUnknownSkeletonLeavesTheComponentUninitialised) {
    // Instance expects no errors here either: an unknown skeleton id isn't reported by the
    // instancer and shows only in IsValid.
    GameObject* piece = Instance(R"({"name": "Piece", "components": [{"type": "SkeletonAnimation",
        "skeletonDataAsset": "Skeleton_Nothing"}]})");
    EXPECT_FALSE(piece->GetComponent<engine::SkeletonAnimation>()->IsValid());
}

}  // namespace
