#pragma once
// Per kind of resource: the folder index class's name, its asset list's field name, the asset's type and how
// an asset is read from its source. A null asset from Read means the asset could not be read (logged).
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/AnimationClip.h"
#include "engine/assets/DataObject.h"
#include "engine/assets/Font.h"
#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextDataObject.h"
#include "engine/audio/AudioClip.h"
#include "foundation/resources/AssetSource.h"
#include "foundation/resources/ResourceType.h"

namespace zumzum {

template <ResourceType K>
struct ResourceKind;

/// Reads an object template shared by the template kinds; refused (logged) when it is not JSON or has a
/// structural fault (TemplateShape::Problem).
std::shared_ptr<const nlohmann::json> ReadTemplateAsset(AssetSource& source, const std::string& entry);

template <>
struct ResourceKind<ResourceType::Font> {
    static constexpr std::string_view kClassName = "ResourceFont";
    static constexpr std::string_view kListField = "font";
    using Asset = std::shared_ptr<const engine::Font>;
    /// A reference to the font file, named `id`, once the file is found.
    static Asset Read(AssetSource& source, const std::string& entry, const std::string& id);
};

template <>
struct ResourceKind<ResourceType::Stamplets> {
    static constexpr std::string_view kClassName = "ResourceStamplets";
    static constexpr std::string_view kListField = "stamplets";
    using Asset = std::shared_ptr<const nlohmann::json>;
    static Asset Read(AssetSource& source, const std::string& entry, const std::string&) {
        return ReadTemplateAsset(source, entry);
    }
};

template <>
struct ResourceKind<ResourceType::FBX> {
    static constexpr std::string_view kClassName = "ResourceFBX";
    static constexpr std::string_view kListField = "fbx";
    using Asset = std::shared_ptr<const nlohmann::json>;
    static Asset Read(AssetSource& source, const std::string& entry, const std::string&) {
        return ReadTemplateAsset(source, entry);
    }
};

template <>
struct ResourceKind<ResourceType::Sprite> {
    static constexpr std::string_view kClassName = "ResourceSprite";
    static constexpr std::string_view kListField = "images";
    using Asset = std::shared_ptr<const engine::Sprite>;
    /// The whole picture file as a sprite named `id`, once the file is found.
    static Asset Read(AssetSource& source, const std::string& entry, const std::string& id);
};

template <>
struct ResourceKind<ResourceType::Datalith> {
    static constexpr std::string_view kClassName = "ResourceDatalith";
    static constexpr std::string_view kListField = "datalith";
    using Asset = std::shared_ptr<engine::DataObject>;
    /// Extension of the data objects kept as text (the generated configuration tables).
    static constexpr std::string_view kTextFormExtension = ".asset";
    static Asset Read(AssetSource& source, const std::string& entry, const std::string&) {
        if (!entry.ends_with(kTextFormExtension)) return source.LoadDataObject(entry);
        std::optional<std::string> text = source.ReadText(entry);
        return text ? std::make_shared<engine::TextDataObject>(std::move(*text)) : nullptr;
    }
};

template <>
struct ResourceKind<ResourceType::TextAsset> {
    static constexpr std::string_view kClassName = "ResourceTextAsset";
    static constexpr std::string_view kListField = "textAsset";
    using Asset = std::shared_ptr<const std::string>;
    static Asset Read(AssetSource& source, const std::string& entry, const std::string& id);
};

template <>
struct ResourceKind<ResourceType::SpriteAtlas> {
    static constexpr std::string_view kClassName = "ResourceSpriteAtlas";
    static constexpr std::string_view kListField = "spriteAtlas";
    using Asset = std::shared_ptr<const engine::SpriteAtlas>;
    static Asset Read(AssetSource& source, const std::string& entry, const std::string& id);
};

template <>
struct ResourceKind<ResourceType::Materials> {
    static constexpr std::string_view kClassName = "ResourceMaterials";
    static constexpr std::string_view kListField = "material";
    using Asset = std::shared_ptr<const engine::Material>;
    static Asset Read(AssetSource& source, const std::string& entry, const std::string& id);
};

template <>
struct ResourceKind<ResourceType::AnimationClip> {
    static constexpr std::string_view kClassName = "ResourceAnimationClip";
    static constexpr std::string_view kListField = "animationClip";
    using Asset = std::shared_ptr<const engine::AnimationClip>;
    static Asset Read(AssetSource& source, const std::string& entry, const std::string& id);
};

template <>
struct ResourceKind<ResourceType::AudioClip> {
    static constexpr std::string_view kClassName = "ResourceAudioClip";
    static constexpr std::string_view kListField = "audioClip";
    using Asset = std::shared_ptr<const engine::AudioClip>;
    /// A clip named `id` from a PCM WAV file.
    static Asset Read(AssetSource& source, const std::string& entry, const std::string& id);
};

}  // namespace zumzum
