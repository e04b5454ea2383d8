/*
 * Opens a pack from its bytes, loads the folder index object that bears the pack's name and walks
 * its ids until the first problem. The row's type text gives a kind at run time; IdProblem turns
 * that into a template argument, so KindProblem can fetch the asset through the folder index of
 * the matching type. AssetProblem then looks inside templates and tables, while the other kinds
 * pass once they load. An empty Problem means nothing was found wrong. Checking a template briefly
 * changes the global load mode and the current world.
 */
#include "startup/PackContentCheck.h"

#include <memory>
#include <utility>

#include "data/tables/ShippedTableCheck.h"
#include "engine/assets/TemplateInstancer.h"
#include "engine/assets/TextDataObject.h"
#include "engine/core/World.h"
#include "foundation/resources/LoadedPack.h"
#include "foundation/resources/ResourceFolderIndex.h"
#include "foundation/resources/ResourceInfo.h"
#include "foundation/resources/ResourceLoadType.h"

namespace zumzum {
namespace {

using Problem = std::optional<std::string>;

Problem TemplateProblem(const nlohmann::json& tpl) {
    // What the copy's components load while it is checked comes from the built-in resources: the packs are
    // not settled yet. The update drops those records when it hands over.
    const LoadMode mode = std::exchange(ResourceLoadType::m_type, LoadMode::Resources);
    std::vector<std::string> errors;
    engine::GameObject* copy = engine::TemplateInstancer::Instantiate(tpl, nullptr, errors);
    if (copy) engine::Object::Destroy(copy);
    // Destroy only marks the copy; the flush removes it now, before the load mode is put back.
    engine::World::Current().FlushDestroyed();
    ResourceLoadType::m_type = mode;
    // A copy that was made but left errors behind is still a problem. Only the first error is
    // reported, and the general text serves when there is neither a copy nor an error.
    if (errors.empty() && copy) return std::nullopt;
    return errors.empty() ? std::string("it does not instance") : errors.front();
}

template <ResourceType K>
Problem AssetProblem(const typename ResourceKind<K>::Asset& asset, const std::string& id) {
    if constexpr (K == ResourceType::Stamplets || K == ResourceType::FBX) {
        return asset ? TemplateProblem(*asset) : std::nullopt;
    } else if constexpr (K == ResourceType::Datalith) {
        auto table = std::dynamic_pointer_cast<engine::TextDataObject>(asset);
        // A data object that is not a TextDataObject has no table text to read, so having loaded
        // is enough for it.
        return table ? TableTextProblem(id, table->text()) : std::nullopt;
    } else {
        return std::nullopt;
    }
}

template <ResourceType K>
Problem KindProblem(FolderIndex& folder, const std::string& id, LoadedPack& pack) {
    // The kind comes from the resource index and the object from the pack, so the two can
    // disagree; the cast finds that out before the asset is asked for.
    auto* index = dynamic_cast<ResourceFolderIndex<K>*>(&folder);
    if (index == nullptr)
        return "its folder index object is not a " + std::string(ResourceKind<K>::kClassName);
    std::optional<typename ResourceKind<K>::Asset> asset = index->GetAsset(id, pack);
    if (!asset) return std::string("it does not load");
    return AssetProblem<K>(*asset, id);
}

Problem IdProblem(ResourceType kind, FolderIndex& folder, const std::string& id, LoadedPack& pack) {
    switch (kind) {
        case ResourceType::Font:
            return KindProblem<ResourceType::Font>(folder, id, pack);
        case ResourceType::Stamplets:
            return KindProblem<ResourceType::Stamplets>(folder, id, pack);
        case ResourceType::Sprite:
            return KindProblem<ResourceType::Sprite>(folder, id, pack);
        case ResourceType::FBX:
            return KindProblem<ResourceType::FBX>(folder, id, pack);
        case ResourceType::Datalith:
            return KindProblem<ResourceType::Datalith>(folder, id, pack);
        case ResourceType::TextAsset:
            return KindProblem<ResourceType::TextAsset>(folder, id, pack);
        case ResourceType::SpriteAtlas:
            return KindProblem<ResourceType::SpriteAtlas>(folder, id, pack);
        case ResourceType::Materials:
            return KindProblem<ResourceType::Materials>(folder, id, pack);
        case ResourceType::AnimationClip:
            return KindProblem<ResourceType::AnimationClip>(folder, id, pack);
        case ResourceType::AudioClip:
            return KindProblem<ResourceType::AudioClip>(folder, id, pack);
        case ResourceType::ExternalBehaviorTree:
        case ResourceType::None:
            return std::nullopt;
    }
    // Reached only by a value outside the enumerators. Without a default label, a compiler that
    // checks enum switches can point at a kind added later.
    return std::nullopt;
}

}  // namespace

std::optional<std::string> PackContentProblem(std::string_view packId,
                                              const std::vector<std::uint8_t>& bytes) {
    std::unique_ptr<engine::AssetPack> opened = engine::AssetPack::Open(bytes, std::string(packId));
    if (!opened) return std::string("it is not a readable pack");
    LoadedPack pack(std::move(opened));
    // The base type is enough to read the ids; the cast in KindProblem checks the exact kind for
    // each id.
    auto folder = std::dynamic_pointer_cast<FolderIndex>(pack.LoadDataObjectNamed(packId));
    if (!folder) return "it holds no folder index object " + std::string(packId);
    for (const std::string& id : folder->ids) {
        std::shared_ptr<const ResourceInfo> row = ResourceInfo::GetId(id);
        if (!row) continue;
        if (Problem problem = IdProblem(ResourceTypeOfText(row->type), *folder, id, pack))
            return id + ": " + *problem;
    }
    return std::nullopt;
}

}  // namespace zumzum
