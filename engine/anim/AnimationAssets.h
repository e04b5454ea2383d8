#pragma once
// Where the animation components find their data by id: loaders the game sets at start-up (the engine does
// not know its resource layout). Templates name skeletons and clips by id; the components load them here.
#include <functional>
#include <memory>
#include <string_view>

namespace engine {

class AnimationClip;
class SkeletonData;

class AnimationAssets {
  public:
    using SkeletonLoader = std::function<std::shared_ptr<const SkeletonData>(std::string_view id)>;
    using ClipLoader = std::function<std::shared_ptr<const AnimationClip>(std::string_view id)>;

    static void SetLoaders(SkeletonLoader skeletons, ClipLoader clips);
    /// The skeleton of that id; null (logged) when no loader is set or it has none.
    static std::shared_ptr<const SkeletonData> LoadSkeleton(std::string_view id);
    /// The clip of that id; null (logged) when no loader is set or it has none.
    static std::shared_ptr<const AnimationClip> LoadClip(std::string_view id);
};

}  // namespace engine
