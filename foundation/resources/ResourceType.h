#pragma once
// The kind of a resource, chosen by the type text of its index row.
#include <string_view>

namespace zumzum {

enum class ResourceType {
    None = -1,
    Font = 0,
    Stamplets = 1,  ///< object templates
    Sprite = 2,
    FBX = 3,       ///< 3D model templates, loaded like object templates
    Datalith = 4,  ///< data objects
    ExternalBehaviorTree = 5,
    TextAsset = 6,
    SpriteAtlas = 7,
    Materials = 8,
    AnimationClip = 9,
    AudioClip = 10,
};

/// The member's name ("Sprite"); the type text of every kind but None is its member name.
std::string_view ToString(ResourceType type);
/// The kind whose type text is exactly `text` (case matters); None for any other text.
ResourceType ResourceTypeOfText(std::string_view text);

}  // namespace zumzum
