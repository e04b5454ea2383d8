#include "tools/assetgen/AnimationExporter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/assets/FileBytes.h"
#include "support/TempDir.h"

namespace {

using zumzum::AnimationExporter;
using zumzum::AnimationRecipe;
using zumzum::AnimationRecipes;

// Visibly animated: at least two frames, and not all of them alike.
void ExpectVisiblyAnimated(const engine::AnimationClip& clip, const std::string& owner) {
    const auto& frames = clip.frames();
    ASSERT_GE(frames.size(), 2u) << owner << " " << clip.name();
    EXPECT_TRUE(
        std::any_of(frames.begin(), frames.end(), [&](const auto& f) { return !(f == frames.front()); }))
        << owner << " " << clip.name();
}

TEST(AnimationExporterTest, EverySkeletonLoadsWithThePieceAnimations) {
    const std::vector<std::string> pieceAnimations = {"in",     "idle",      "move", "readyattack",
                                                      "attack", "animation", "die"};
    for (const auto& recipe : AnimationRecipes::Skeletons()) {
        nlohmann::json document = AnimationExporter::SkeletonDocument(recipe);
        EXPECT_EQ(document["type"], engine::SkeletonData::kTypeName);
        auto data = std::dynamic_pointer_cast<const engine::SkeletonData>(
            engine::SkeletonData::FromFields(document["fields"]));
        ASSERT_NE(data, nullptr) << recipe.id;
        EXPECT_EQ(data->sprite(), "") << recipe.id << ": the piece's body shows its own picture";
        for (const std::string& name : pieceAnimations) {
            const engine::AnimationClip* animation = data->FindAnimation(name);
            ASSERT_NE(animation, nullptr) << recipe.id << " lacks " << name;
            ExpectVisiblyAnimated(*animation, recipe.id);
        }
        for (const char* bone : {"root", "head"})
            EXPECT_TRUE(std::any_of(data->bones().begin(), data->bones().end(), [&](const auto& b) {
                return b.name == bone;
            })) << recipe.id;
    }
}

TEST(AnimationExporterTest, AvatarClipsAreTheAvatarsAnimationsDrawnWithItsPicture) {
    std::set<std::string> names;
    for (const AnimationRecipe& recipe : AnimationRecipes::AvatarClips()) {
        std::string error;
        auto clip = engine::AnimationClip::Read(AnimationExporter::ClipDocument(recipe),
                                                AnimationRecipes::AvatarClipId(recipe.name), error);
        ASSERT_NE(clip, nullptr) << recipe.name << ": " << error;
        EXPECT_EQ(clip->name(), recipe.name) << "the state is named for the animation, not the resource id";
        ExpectVisiblyAnimated(*clip, "avatar");
        for (const auto& frame : clip->frames())
            EXPECT_EQ(frame.sprite, "anim_avatar");
        names.insert(recipe.name);
        bool loops = recipe.name == "idle" || recipe.name == "winidle" || recipe.name.starts_with("run_") ||
                     recipe.name == "attackready";
        EXPECT_EQ(clip->isLooping(), loops) << recipe.name;
    }
    EXPECT_EQ(names, (std::set<std::string>{"in", "attackready", "attackend", "hit", "die", "levelup",
                                            "run_R", "run_L", "idle", "win", "winidle"}));
}

TEST(AnimationExporterTest, WritesEachAsAResourceFileTheSameOnEveryRun) {
    zumzum::test::TempDir first, second;
    ASSERT_TRUE(AnimationExporter::WriteAll(first / "Res"));
    ASSERT_TRUE(AnimationExporter::WriteAll(second / "Res"));
    std::vector<std::string> files = {"Datalith/Datalith_Skeletons/Skeleton_Piece.json",
                                      "Datalith/Datalith_Skeletons/Skeleton_Boss.json",
                                      "Datalith/Datalith_Skeletons/Skeleton_Prop.json",
                                      "AnimationClip/AnimationClip_Avatar/Avatar_idle.json",
                                      "AnimationClip/AnimationClip_Avatar/Avatar_run_L.json"};
    for (const std::string& file : files) {
        auto bytes = engine::FileBytes::Read(first / ("Res/" + file));
        ASSERT_TRUE(bytes.has_value()) << file;
        EXPECT_EQ(bytes, engine::FileBytes::Read(second / ("Res/" + file))) << file;
        EXPECT_FALSE(nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false).is_discarded())
            << file;
    }
}

}  // namespace
