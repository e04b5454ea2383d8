#include "foundation/resources/ResourceType.h"

#include <array>
#include <utility>

namespace zumzum {
namespace {
constexpr std::array<std::pair<ResourceType, std::string_view>, 12> kNames{{
    {ResourceType::None, "None"},
    {ResourceType::Font, "Font"},
    {ResourceType::Stamplets, "Stamplets"},
    {ResourceType::Sprite, "Sprite"},
    {ResourceType::FBX, "FBX"},
    {ResourceType::Datalith, "Datalith"},
    {ResourceType::ExternalBehaviorTree, "ExternalBehaviorTree"},
    {ResourceType::TextAsset, "TextAsset"},
    {ResourceType::SpriteAtlas, "SpriteAtlas"},
    {ResourceType::Materials, "Materials"},
    {ResourceType::AnimationClip, "AnimationClip"},
    {ResourceType::AudioClip, "AudioClip"},
}};
}  // namespace

std::string_view ToString(ResourceType type) {
    for (const auto& [member, name] : kNames)
        if (member == type) return name;
    return {};
}

ResourceType ResourceTypeOfText(std::string_view text) {
    // "None" is no type text: it names the kind that nothing can be loaded as.
    for (const auto& [member, name] : kNames)
        if (member != ResourceType::None && name == text) return member;
    return ResourceType::None;
}

}  // namespace zumzum
