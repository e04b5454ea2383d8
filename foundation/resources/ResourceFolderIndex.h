#pragma once
// The folder index classes, one per kind: data objects named "AbIndex/" + folder name that list a folder's
// ids and, in a parallel list, the names of their assets in the same source:
//   {"type": "ResourceSprite", "fields": {"name": "Sprite_BG", "ids": ["Bg22"],
//     "images": ["Res/Sprite/Sprite_BG/Bg22.png"]}}
// An empty (or null) asset name is an empty entry. The asset list may be shorter than the ids.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/resources/FolderIndex.h"
#include "foundation/resources/ResourceKind.h"

namespace zumzum {

template <ResourceType K>
class ResourceFolderIndex : public FolderIndex {
  public:
    using Kind = ResourceKind<K>;
    using Asset = typename Kind::Asset;

    /// The asset names, position i for ids[i].
    std::vector<std::string> assets;

    explicit ResourceFolderIndex(const nlohmann::json& fields) : FolderIndex(fields) {
        auto list = fields.find(std::string(Kind::kListField));
        if (list == fields.end()) return;
        for (const nlohmann::json& entry : list->template get_ref<const nlohmann::json::array_t&>())
            assets.push_back(entry.is_null() ? std::string() : entry.template get<std::string>());
    }

    /// Builds the object from a document's fields; throws nlohmann::json errors on malformed fields.
    static std::shared_ptr<engine::DataObject> FromFields(const nlohmann::json& fields) {
        return std::make_shared<ResourceFolderIndex>(fields);
    }

    /// The asset of `id` read from `source`: null for an empty entry; nullopt when the id is not listed, lies
    /// beyond the asset list, or its asset cannot be read.
    std::optional<Asset> GetAsset(const std::string& id, AssetSource& source) {
        std::optional<std::string> entry = EntryOf(id, assets);
        if (!entry) return std::nullopt;
        if (entry->empty()) return Asset();
        Asset asset = Kind::Read(source, *entry, id);
        if (!asset) return std::nullopt;
        return asset;
    }
};

using ResourceFont = ResourceFolderIndex<ResourceType::Font>;
using ResourceStamplets = ResourceFolderIndex<ResourceType::Stamplets>;
using ResourceSprite = ResourceFolderIndex<ResourceType::Sprite>;
using ResourceFBX = ResourceFolderIndex<ResourceType::FBX>;
using ResourceDatalith = ResourceFolderIndex<ResourceType::Datalith>;
using ResourceTextAsset = ResourceFolderIndex<ResourceType::TextAsset>;
using ResourceSpriteAtlas = ResourceFolderIndex<ResourceType::SpriteAtlas>;
using ResourceMaterials = ResourceFolderIndex<ResourceType::Materials>;
using ResourceAnimationClip = ResourceFolderIndex<ResourceType::AnimationClip>;
using ResourceAudioClip = ResourceFolderIndex<ResourceType::AudioClip>;

}  // namespace zumzum
