/*
 * Describes the animation components to the ComponentRegistry, binding template names to members.
 * Plain values go straight into their fields, while asset ids pass through setters that load them.
 */
#include "engine/anim/AnimComponentRegistration.h"

#include <string>
#include <vector>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/ComponentRegistry.h"

namespace engine {

void RegisterAnimComponents() {
    ComponentRegistry& registry = ComponentRegistry::Get();
    registry.Register<SkeletonAnimation>("SkeletonAnimation")
        .Setter<std::string>("skeletonDataAsset",
                             [](SkeletonAnimation& skeleton, const std::string& id) {
                                 // The template holds an id but the member holds the loaded
                                 // skeleton, hence a setter. The loader is looked up when the
                                 // setter runs, not at registration.
                                 skeleton.skeletonDataAsset = AnimationAssets::LoadSkeleton(id);
                             })
        .Field("initialSkinName", &SkeletonAnimation::initialSkinName)
        .Field("startingAnimation", &SkeletonAnimation::startingAnimation)
        .Field("startingLoop", &SkeletonAnimation::startingLoop)
        .Field("timeScale", &SkeletonAnimation::timeScale);
    registry.Register<Animator>("Animator")
        .Setter<std::vector<std::string>>("clips",
                                          [](Animator& animator, const std::vector<std::string>& ids) {
                                              // Clearing first makes a repeated set replace the
                                              // list. An id that loads nothing still adds a null
                                              // entry, so the clips after it keep their positions.
                                              animator.clips.clear();
                                              for (const std::string& id : ids)
                                                  animator.clips.push_back(AnimationAssets::LoadClip(id));
                                          })
        .Field("speed", &Animator::speed);
}

}  // namespace engine
