/*
 * Answers, for a kind known only at run time, which class name and list field its folder index
 * uses. The switch turns the run-time value into a template argument, so the texts stay defined
 * once, in ResourceKind.
 */
#include "foundation/resources/FolderIndexClass.h"

#include "foundation/resources/ResourceExternalBehaviorTree.h"
#include "foundation/resources/ResourceKind.h"

namespace zumzum {
namespace {
// Needs a ResourceKind specialization that has both constants, so a kind without a list field
// cannot go through here.
template <ResourceType K>
FolderIndexClass ClassOf() {
    return {ResourceKind<K>::kClassName, ResourceKind<K>::kListField};
}
}  // namespace

std::optional<FolderIndexClass> FolderIndexClass::Of(ResourceType kind) {
    switch (kind) {
        case ResourceType::Font:
            return ClassOf<ResourceType::Font>();
        case ResourceType::Stamplets:
            return ClassOf<ResourceType::Stamplets>();
        case ResourceType::Sprite:
            return ClassOf<ResourceType::Sprite>();
        case ResourceType::FBX:
            return ClassOf<ResourceType::FBX>();
        case ResourceType::Datalith:
            return ClassOf<ResourceType::Datalith>();
        case ResourceType::ExternalBehaviorTree:
            // Built directly, with an empty listField that tells callers there is no asset list to
            // write or check.
            return FolderIndexClass{ResourceExternalBehaviorTree::kClassName, {}};
        case ResourceType::TextAsset:
            return ClassOf<ResourceType::TextAsset>();
        case ResourceType::SpriteAtlas:
            return ClassOf<ResourceType::SpriteAtlas>();
        case ResourceType::Materials:
            return ClassOf<ResourceType::Materials>();
        case ResourceType::AnimationClip:
            return ClassOf<ResourceType::AnimationClip>();
        case ResourceType::AudioClip:
            return ClassOf<ResourceType::AudioClip>();
        case ResourceType::None:
            return std::nullopt;
    }
    // Reached only by a value outside the enumeration, which is treated like None.
    return std::nullopt;
}

}  // namespace zumzum
