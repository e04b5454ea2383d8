/*
 * Resolves skeleton and clip ids through two replaceable loaders held in one shared static, with a
 * common helper that logs whatever comes back null.
 */
#include "engine/anim/AnimationAssets.h"

#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
struct Loaders {
    AnimationAssets::SkeletonLoader skeletons;
    AnimationAssets::ClipLoader clips;
};
// Built on first use, so it does not depend on the initialization order of other statics.
Loaders& TheLoaders() {
    static Loaders loaders;
    return loaders;
}

template <class Loader>
auto LoadWith(const Loader& loader, std::string_view kind, std::string_view id) -> decltype(loader(id)) {
    // Calling an empty std::function would throw, so an unset loader is turned into null here and
    // reported like an unknown id.
    decltype(loader(id)) loaded = loader ? loader(id) : nullptr;
    if (!loaded) Log::Error(std::string(kind) + " '" + std::string(id) + "' not found");
    return loaded;
}
}  // namespace

void AnimationAssets::SetLoaders(SkeletonLoader skeletons, ClipLoader clips) {
    TheLoaders() = {std::move(skeletons), std::move(clips)};
}

std::shared_ptr<const SkeletonData> AnimationAssets::LoadSkeleton(std::string_view id) {
    return LoadWith(TheLoaders().skeletons, "skeleton", id);
}

std::shared_ptr<const AnimationClip> AnimationAssets::LoadClip(std::string_view id) {
    return LoadWith(TheLoaders().clips, "animation clip", id);
}

}  // namespace engine
