/*
 * Turns a JSON description into an atlas of named picture areas and finds sprites by name,
 * ignoring case. Parsing is all or nothing: the first malformed or duplicate sprite refuses the
 * whole atlas with a logged reason. The sprites share one picture path, worked out from the
 * description's own location before the list is read.
 */
#include "engine/assets/SpriteAtlas.h"

#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetName.h"
#include "engine/assets/AssetPath.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
std::unique_ptr<SpriteAtlas> Refuse(std::string_view path, std::string_view reason) {
    std::string line = "sprite atlas '";
    line += path;
    line += "' not loaded: ";
    line += reason;
    Log::Error(line);
    return nullptr;
}

std::optional<float> NumberField(const nlohmann::json& object, const char* key) {
    auto value = object.find(key);
    if (value == object.end() || !value->is_number()) return std::nullopt;
    float number = value->get<float>();
    // A JSON number can be too large for a float, such as 1e39, and would become infinite; it
    // counts as missing.
    return std::isfinite(number) ? std::optional<float>(number) : std::nullopt;
}

// One sprite of the description; nullopt when it is malformed.
std::optional<Sprite> ReadSprite(const nlohmann::json& item, const std::string& picture) {
    if (!item.is_object()) return std::nullopt;
    auto name = item.find("name");
    std::optional<float> x = NumberField(item, "x"), y = NumberField(item, "y");
    std::optional<float> width = NumberField(item, "width"), height = NumberField(item, "height");
    if (name == item.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
        return std::nullopt;
    // The presence tests come first, so the values are dereferenced only when they exist. An area
    // may start at 0 but must have a positive width and height.
    if (!x || !y || !width || !height || *x < 0 || *y < 0 || *width <= 0 || *height <= 0) return std::nullopt;
    return Sprite{
        .name = name->get<std::string>(), .picture = picture, .rect = Rect{*x, *y, *width, *height}};
}
}  // namespace

std::unique_ptr<SpriteAtlas> SpriteAtlas::Parse(std::string_view text, std::string_view descriptionPath) {
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return Refuse(descriptionPath, "not a JSON object");
    auto picture = document.find("picture");
    // The name is checked as written, before it is joined to the description's folder.
    if (picture == document.end() || !picture->is_string() ||
        !AssetPath::IsSafeRelative(picture->get_ref<const std::string&>()))
        return Refuse(descriptionPath, "no safe \"picture\" name");
    auto list = document.find("sprites");
    if (list == document.end() || !list->is_array()) return Refuse(descriptionPath, "no \"sprites\" list");

    std::string picturePath = AssetPath::Sibling(descriptionPath, picture->get_ref<const std::string&>());
    std::vector<Sprite> sprites;
    for (const nlohmann::json& item : *list) {
        std::optional<Sprite> sprite = ReadSprite(item, picturePath);
        // Named by its place, not printed: printing recurses as deep as the item nests.
        if (!sprite)
            return Refuse(descriptionPath, "malformed sprite #" + std::to_string(sprites.size() + 1));
        // Uses the same comparison as the lookup. If "Btn" and "btn" were both accepted, the
        // second could never be found.
        for (const Sprite& earlier : sprites)
            if (AssetName::SameIgnoringCase(earlier.name, sprite->name))
                return Refuse(descriptionPath, "two sprites named '" + sprite->name + "'");
        sprites.push_back(std::move(*sprite));
    }
    // The path is moved out only now, since each sprite read in the loop took its copy from it.
    return std::unique_ptr<SpriteAtlas>(new SpriteAtlas(std::move(picturePath), std::move(sprites)));
}

SpriteAtlas::SpriteAtlas(std::string picture, std::vector<Sprite> sprites)
    : m_picture(std::move(picture)), m_sprites(std::move(sprites)) {}

const Sprite* SpriteAtlas::FindSprite(std::string_view name) const {
    // The returned pointer refers to the atlas's own list, so it must not be used after the atlas
    // is gone. An unknown name gives null.
    for (const Sprite& sprite : m_sprites)
        if (AssetName::SameIgnoringCase(sprite.name, name)) return &sprite;
    return nullptr;
}

}  // namespace engine
