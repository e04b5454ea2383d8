#pragma once
// Writes the placeholder animations (see AnimationRecipes) as resources under a "Res" folder:
//   <res>/Datalith/Datalith_Skeletons/<skeleton id>.json       {"type": "SkeletonData", "fields": {...}}
//   <res>/AnimationClip/AnimationClip_Avatar/Avatar_<name>.json  an animation clip named <name>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "tools/assetgen/AnimationRecipes.h"

namespace zumzum {

class AnimationExporter {
  public:
    /// The clip description of an animation, with its name.
    static nlohmann::json ClipDocument(const AnimationRecipe& animation);
    /// The data object of a skeleton.
    static nlohmann::json SkeletonDocument(const SkeletonRecipe& skeleton);
    /// Writes every skeleton and avatar clip (folders created when missing), each file atomically. False
    /// (logged) at the first file or folder that cannot be written.
    static bool WriteAll(const std::filesystem::path& resFolder);
};

}  // namespace zumzum
