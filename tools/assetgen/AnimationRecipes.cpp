/*
 * Holds the hand-written key frames of the placeholder animations as constant tables. Each
 * animation is a list of Key values that Animation turns into engine frames; a key carries no time
 * of its own, only the whole animation has a length. The piece animations are shared by three
 * skeletons and name no picture, while the avatar clips pass through WithPicture, which puts one
 * picture name on each frame. Both tables are built on the first call and returned by reference.
 */
#include "tools/assetgen/AnimationRecipes.h"

#include <initializer_list>

namespace zumzum {
namespace {
// One frame: where the picture moves, how much it grows and how it is tinted.
struct Key {
    // An empty key {} is the rest pose: no offset, scale 1 and a white tint. A key that stops
    // early, such as {0, -2}, takes the remaining values from here, but one that writes {} in the
    // tint's place gets Color's own default instead.
    float x = 0, y = 0, scale = 1;
    engine::Color tint = engine::Color::white();
};

constexpr engine::Color kFlash{1, 1, 1, 0.6f};
constexpr engine::Color kHurt{1, 0.45f, 0.45f, 1};
constexpr engine::Color kAngry{1, 0.3f, 0.2f, 1};
constexpr engine::Color kWarm{1, 0.8f, 0.5f, 1};
constexpr engine::Color kGold{1, 0.9f, 0.4f, 1};
constexpr engine::Color kFaded{0.6f, 0.6f, 0.6f, 0.5f};
// Alpha 0 hides the picture completely, so it suits the first key of an entrance and the last key
// of a death.
constexpr engine::Color kGone{0.4f, 0.4f, 0.4f, 0};

AnimationRecipe Animation(std::string name, float length, bool loop, std::initializer_list<Key> keys) {
    // The sprite stays empty here; WithPicture fills it in where one is needed.
    AnimationRecipe recipe{.name = std::move(name), .length = length, .loop = loop, .frames = {}};
    for (const Key& key : keys)
        recipe.frames.push_back(
            {.sprite = "", .offset = {key.x, key.y}, .scale = key.scale, .tint = key.tint});
    return recipe;
}

// A clip animator draws what its frames name.
std::vector<AnimationRecipe> WithPicture(const std::string& sprite, std::vector<AnimationRecipe> animations) {
    // The list was taken by value, so these changes touch only this copy.
    for (AnimationRecipe& animation : animations)
        for (engine::AnimationFrame& frame : animation.frames)
            frame.sprite = sprite;
    return animations;
}

// The frames name no picture and neither do the skeletons, so each piece draws its own body's picture.
std::vector<AnimationRecipe> PieceAnimations() {
    // The one-shot animations other than "die" finish on {}, which leaves the piece at rest for
    // whatever plays next. "die" ends on kGone at scale 0.2, so its last frame leaves nothing
    // visible.
    return {
        Animation("in", 0.4f, false, {{0, 0, 0.2f, kGone}, {0, 0, 0.6f, kFaded}, {0, 0, 1.15f, {}}, {}}),
        Animation("idle", 1.2f, true,
                  {{}, {0, 4, 1.02f, {}}, {0, 6, 1.03f, {}}, {0, 4, 1.02f, {}}, {}, {0, -2}}),
        Animation("move", 0.3f, false, {{0, 12, 0.95f, {}}, {0, 6, 1.05f, {}}, {}}),
        Animation("readyattack", 0.6f, true,
                  {{}, {0, 0, 1.05f, kWarm}, {0, 0, 1.08f, kAngry}, {0, 0, 1.05f, kWarm}}),
        Animation(
            "attack", 0.8f, false,
            {{0, 8, 1.05f, kWarm}, {0, 16, 1.1f, kAngry}, {0, -30, 1.3f, kAngry}, {0, -12, 1.1f, kWarm}, {}}),
        Animation("animation", 0.2f, false, {{0, 0, 0.9f, kFlash}, {0, 0, 0.95f, kHurt}, {}}),
        Animation("die", 0.6f, false,
                  {{0, 0, 1.1f, kHurt}, {0, 0, 0.8f, kFaded}, {0, -6, 0.5f, kFaded}, {0, -10, 0.2f, kGone}}),
    };
}
}  // namespace

const std::vector<SkeletonRecipe>& AnimationRecipes::Skeletons() {
    // Each entry calls PieceAnimations and gets its own copy, so one skeleton can be given
    // different animations without touching the others. The id becomes the file name on export and
    // must stay unique.
    static const std::vector<SkeletonRecipe> skeletons = {
        {.id = "Skeleton_Piece", .sprite = "", .animations = PieceAnimations()},
        {.id = "Skeleton_Boss", .sprite = "", .animations = PieceAnimations()},
        {.id = "Skeleton_Prop", .sprite = "", .animations = PieceAnimations()},
    };
    return skeletons;
}

const std::vector<AnimationRecipe>& AnimationRecipes::AvatarClips() {
    // Built once and kept until the program ends, so callers may hold on to the reference. "run_L"
    // is "run_R" with the sign of x turned round, 10 becoming -10, so a change to one needs the
    // same change in the other.
    static const std::vector<AnimationRecipe> clips = WithPicture(
        "anim_avatar",
        {
            Animation("in", 0.6f, false, {{0, -60, 0.8f, kFaded}, {0, -30, 0.9f, {}}, {0, 8, 1.05f, {}}, {}}),
            Animation("idle", 1.2f, true, {{}, {0, 3, 1.02f, {}}, {0, 5}, {0, 3, 1.02f, {}}}),
            Animation("attackready", 0.4f, true, {{0, -4, 0.97f, kWarm}, {0, -6, 0.95f, kWarm}}),
            Animation("attackend", 0.3f, false, {{0, 10, 1.1f, kWarm}, {0, 4, 1.04f, {}}, {}}),
            Animation("hit", 0.3f, false,
                      {{0, 0, 0.9f, kFlash}, {-6, 0, 0.95f, kHurt}, {6, 0, 1, kHurt}, {}}),
            Animation(
                "die", 0.8f, false,
                {{0, 0, 1, kHurt}, {0, -10, 0.9f, kFaded}, {0, -20, 0.8f, kFaded}, {0, -24, 0.7f, kGone}}),
            Animation("levelup", 0.6f, false,
                      {{0, 0, 1.1f, kGold}, {0, 10, 1.2f, kGold}, {0, 4, 1.1f, kGold}, {}}),
            Animation("run_R", 0.4f, true, {{6, 2, 1, {}}, {10, 0, 1, {}}, {6, 2, 1, {}}, {2, 0, 1, {}}}),
            Animation("run_L", 0.4f, true, {{-6, 2, 1, {}}, {-10, 0, 1, {}}, {-6, 2, 1, {}}, {-2, 0, 1, {}}}),
            Animation("win", 0.8f, false,
                      {{0, 10, 1.05f, kGold}, {0, 30, 1.1f, kGold}, {0, 10, 1.05f, kGold}, {}}),
            Animation("winidle", 1.0f, true, {{0, 0, 1, kGold}, {0, 8, 1.03f, kGold}}),
        });
    return clips;
}

}  // namespace zumzum
