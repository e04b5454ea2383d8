/*
 * Builds the one registry that turns a stored type name into the function that creates that data
 * object from its fields. The four types with their own classes are registered by hand, the folder
 * index kinds through one template. The finished registry lives in a static local and is handed
 * out by reference, so types added later by other subsystems are seen by each holder.
 */
#include "foundation/resources/DataObjectTypes.h"

#include <string>

#include "foundation/resources/CrateonManifest.h"
#include "foundation/resources/Resource.h"
#include "foundation/resources/ResourceExternalBehaviorTree.h"
#include "foundation/resources/ResourceFolderIndex.h"
#include "foundation/resources/ResourceLoadType.h"

namespace zumzum {
namespace {
// Name and factory both come from `Index`, so the two cannot be paired wrongly.
template <class Index>
void RegisterFolderIndex(engine::DataObjectRegistry& registry) {
    registry.Register(std::string(Index::Kind::kClassName), &Index::FromFields);
}

engine::DataObjectRegistry MakeRegistry() {
    engine::DataObjectRegistry registry;
    registry.Register(Resource::kTypeName, &Resource::FromFields);
    registry.Register(ResourceLoadType::kTypeName, &ResourceLoadType::FromFields);
    registry.Register(CrateonManifest::kTypeName, &CrateonManifest::FromFields);
    registry.Register(std::string(ResourceExternalBehaviorTree::kClassName),
                      &ResourceExternalBehaviorTree::FromFields);
    RegisterFolderIndex<ResourceFont>(registry);
    RegisterFolderIndex<ResourceStamplets>(registry);
    RegisterFolderIndex<ResourceSprite>(registry);
    RegisterFolderIndex<ResourceFBX>(registry);
    RegisterFolderIndex<ResourceDatalith>(registry);
    RegisterFolderIndex<ResourceTextAsset>(registry);
    RegisterFolderIndex<ResourceSpriteAtlas>(registry);
    RegisterFolderIndex<ResourceMaterials>(registry);
    RegisterFolderIndex<ResourceAnimationClip>(registry);
    RegisterFolderIndex<ResourceAudioClip>(registry);
    return registry;
}
}  // namespace

engine::DataObjectRegistry& DataObjectTypes::Registry() {
    // Runs MakeRegistry on the first call only; later calls return the same object.
    static engine::DataObjectRegistry registry = MakeRegistry();
    return registry;
}

}  // namespace zumzum
