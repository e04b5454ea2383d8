/*
 * Turns JSON fields into a skeleton description and looks up its skins and animations by name.
 * Small helpers check names, coordinates and lists, and clips are read by AnimationClip. The first
 * bad entry throws, so a caller gets a complete object or none.
 */
#include "engine/anim/SkeletonData.h"

#include <cmath>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {
namespace {
[[noreturn]] void Refuse(const std::string& reason) {
    throw std::invalid_argument("skeleton: " + reason);
}

// Returns the item's name after recording it in `seen`. The caller keeps one set for each kind, so
// a bone and an animation may share a name but two bones may not.
std::string NameOf(const nlohmann::json& item, const char* what, std::set<std::string>& seen) {
    auto name = item.is_object() ? item.find("name") : item.end();
    if (!item.is_object() || name == item.end() || !name->is_string() ||
        name->get_ref<const std::string&>().empty())
        Refuse(std::string(what) + " without a name: " + item.dump());
    if (!seen.insert(name->get<std::string>()).second)
        Refuse(std::string(what) + " '" + name->get<std::string>() + "' given twice");
    return name->get<std::string>();
}

// A missing coordinate counts as 0, but one that is present must be a number that is finite as a
// float; text or null is refused.
float Coordinate(const nlohmann::json& bone, const char* key) {
    auto value = bone.find(key);
    if (value == bone.end()) return 0;
    if (!value->is_number() || !std::isfinite(value->get<float>()))
        Refuse("bone with a bad " + std::string(key) + ": " + bone.dump());
    return value->get<float>();
}

const nlohmann::json& List(const nlohmann::json& fields, const char* key) {
    // Static because the function returns a reference, which must outlive the call. A missing list
    // then reads as one with no items.
    static const nlohmann::json empty = nlohmann::json::array();
    auto list = fields.find(key);
    if (list == fields.end()) return empty;
    if (!list->is_array()) Refuse(std::string("\"") + key + "\" is not a list");
    return *list;
}
}  // namespace

std::shared_ptr<DataObject> SkeletonData::FromFields(const nlohmann::json& fields) {
    if (!fields.is_object()) Refuse("fields are not an object");
    auto data = std::make_shared<SkeletonData>();
    // The picture is optional: without the key it stays an empty string, while a value of another
    // type is refused.
    if (auto sprite = fields.find("sprite"); sprite != fields.end()) {
        if (!sprite->is_string()) Refuse("\"sprite\" is not a sprite id");
        data->m_sprite = sprite->get<std::string>();
    }
    if (auto skins = fields.find("skins"); skins != fields.end()) {
        if (!skins->is_object()) Refuse("\"skins\" is not an object of skin names and sprite ids");
        for (const auto& [skin, sprite] : skins->items()) {
            if (skin.empty() || !sprite.is_string()) Refuse("skin '" + skin + "' without a sprite id");
            data->m_skins.emplace(skin, sprite.get<std::string>());
        }
    }
    std::set<std::string> boneNames;
    for (const nlohmann::json& bone : List(fields, "bones")) {
        std::string name = NameOf(bone, "bone", boneNames);
        data->m_bones.push_back(
            {.name = std::move(name), .position = {Coordinate(bone, "x"), Coordinate(bone, "y")}});
    }
    std::set<std::string> animationNames;
    for (const nlohmann::json& animation : List(fields, "animations")) {
        std::string name = NameOf(animation, "animation", animationNames);
        std::string error;
        auto clip = AnimationClip::Read(animation, name, error);
        // Read takes the clip's name from the same "name" key, so the name checked for duplicates
        // is the one FindAnimation compares.
        if (!clip) Refuse("animation '" + name + "': " + error);
        data->m_animations.push_back(std::move(clip));
    }
    return data;
}

const std::string* SkeletonData::SkinSprite(std::string_view skin) const {
    // These two names are settled before the map is searched, so they resolve even when the data
    // has no skins.
    if (skin.empty() || skin == "default") return &m_sprite;
    auto it = m_skins.find(skin);
    // The pointer leads into this object's map, so it must not be kept longer than the object.
    return it == m_skins.end() ? nullptr : &it->second;
}

const AnimationClip* SkeletonData::FindAnimation(std::string_view name) const {
    // No null check is needed, since FromFields stores a clip only after it was read successfully.
    for (const auto& animation : m_animations)
        if (animation->name() == name) return animation.get();
    return nullptr;
}

}  // namespace engine
