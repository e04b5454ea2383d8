#include "foundation/resources/ResourceKind.h"

#include "engine/assets/TemplateShape.h"
#include "engine/core/Log.h"

namespace zumzum {

std::shared_ptr<const nlohmann::json> ReadTemplateAsset(AssetSource& source, const std::string& entry) {
    std::optional<std::string> text = source.ReadText(entry);
    if (!text) return nullptr;
    nlohmann::json tpl = nlohmann::json::parse(*text, nullptr, false);
    std::string problem = tpl.is_discarded() ? "not valid JSON" : engine::TemplateShape::Problem(tpl);
    if (!problem.empty()) {
        engine::Log::Error("object template '" + entry + "' not loaded: " + problem);
        return nullptr;
    }
    return std::make_shared<const nlohmann::json>(std::move(tpl));
}

ResourceKind<ResourceType::Font>::Asset ResourceKind<ResourceType::Font>::Read(AssetSource& source,
                                                                               const std::string& entry,
                                                                               const std::string& id) {
    if (!source.Has(entry)) return nullptr;
    return std::make_shared<const engine::Font>(engine::Font{.name = id, .file = entry});
}

ResourceKind<ResourceType::Sprite>::Asset ResourceKind<ResourceType::Sprite>::Read(AssetSource& source,
                                                                                   const std::string& entry,
                                                                                   const std::string& id) {
    if (!source.Has(entry)) return nullptr;
    return std::make_shared<const engine::Sprite>(engine::Sprite{.name = id, .picture = entry, .rect = {}});
}

ResourceKind<ResourceType::TextAsset>::Asset ResourceKind<ResourceType::TextAsset>::Read(
    AssetSource& source, const std::string& entry, const std::string&) {
    std::optional<std::string> text = source.ReadText(entry);
    return text ? std::make_shared<const std::string>(std::move(*text)) : nullptr;
}

ResourceKind<ResourceType::SpriteAtlas>::Asset ResourceKind<ResourceType::SpriteAtlas>::Read(
    AssetSource& source, const std::string& entry, const std::string&) {
    std::optional<std::string> text = source.ReadText(entry);
    return text ? Asset(engine::SpriteAtlas::Parse(*text, entry)) : nullptr;
}

ResourceKind<ResourceType::Materials>::Asset ResourceKind<ResourceType::Materials>::Read(
    AssetSource& source, const std::string& entry, const std::string& id) {
    std::optional<std::string> text = source.ReadText(entry);
    return text ? engine::Material::Parse(*text, id, entry) : nullptr;
}

ResourceKind<ResourceType::AnimationClip>::Asset ResourceKind<ResourceType::AnimationClip>::Read(
    AssetSource& source, const std::string& entry, const std::string& id) {
    std::optional<std::string> text = source.ReadText(entry);
    return text ? engine::AnimationClip::Parse(*text, id, entry) : nullptr;
}

ResourceKind<ResourceType::AudioClip>::Asset ResourceKind<ResourceType::AudioClip>::Read(
    AssetSource& source, const std::string& entry, const std::string& id) {
    std::optional<std::vector<std::uint8_t>> bytes = source.ReadBytes(entry);
    return bytes ? engine::AudioClip::FromWav(id, std::move(*bytes)) : nullptr;
}

}  // namespace zumzum
