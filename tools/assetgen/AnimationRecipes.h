#pragma once
// The animations: what each animation of the board pieces and of the player's avatar shows, frame by
// frame. Every frame draws the owner's picture, moved, scaled and tinted, so an idle
// bobs, a hit flashes and shrinks, an attack lunges in red, a death fades away and a run leans its way.
//
// Skeletons (data objects of type "SkeletonData"), one per kind of piece, each with the piece animations
// "in", "idle", "move", "readyattack", "attack", "animation" (the hit) and "die", and the bones "root" and
// "head". They name no picture: each piece's body shows the silhouette its template names ("anim_<kind>").
//   Skeleton_Piece  every one-cell monster
//   Skeleton_Boss   the bosses
//   Skeleton_Prop   the pick-up pieces (skill orb, ball bubble)
// Avatar clips (animation clips "Avatar_<name>" named <name>): "in", "attackready", "attackend", "hit",
// "die", "levelup", "run_R", "run_L", "idle", "win", "winidle"; drawn with anim_avatar.
// Offsets are in design pixels of the owner's space.
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AnimationClip.h"

namespace zumzum {

struct AnimationRecipe {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<engine::AnimationFrame> frames;
};

struct SkeletonRecipe {
    std::string id;
    std::string sprite;
    std::vector<AnimationRecipe> animations;
};

class AnimationRecipes {
  public:
    static const std::vector<SkeletonRecipe>& Skeletons();
    static const std::vector<AnimationRecipe>& AvatarClips();
    /// The resource id of an avatar clip.
    static std::string AvatarClipId(std::string_view name) { return "Avatar_" + std::string(name); }
};

}  // namespace zumzum
