/*
 * Turns separate pictures into one sheet plus the JSON text that locates them. Pack measures the
 * pictures, lets ShelfPacker choose the places, then pastes each picture at its place. The same
 * rectangles are kept as the sprite areas, and Description prints those, so the text always
 * matches the pixels.
 */
#include "tools/assetgen/AtlasSheet.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "tools/assetgen/ShelfPacker.h"

namespace zumzum {

AtlasSheet AtlasSheet::Pack(std::span<const std::string_view> names, const std::vector<Picture>& pictures) {
    std::vector<PixelRect> sizes;
    for (const Picture& picture : pictures)
        sizes.push_back({0, 0, picture.Width(), picture.Height()});
    const ShelfPacking packing = ShelfPacker::Pack(sizes, kGap);

    Picture sheet(packing.width, packing.height);
    std::vector<AtlasSprite> sprites;
    // Index i ties name, picture and place together, so the places have to come back in the order
    // of sizes, however the packer arranges them.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        sheet.Paste(pictures[i], packing.places[i].x, packing.places[i].y);
        sprites.push_back({std::string(names[i]), packing.places[i]});
    }
    return AtlasSheet(std::move(sheet), std::move(sprites));
}

AtlasSheet::AtlasSheet(Picture picture, std::vector<AtlasSprite> sprites)
    : m_picture(std::move(picture)), m_sprites(std::move(sprites)) {}

std::string AtlasSheet::Description(std::string_view pictureFile) const {
    // The ordered type writes the keys in the order given here; plain json would sort them
    // alphabetically.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const AtlasSprite& sprite : m_sprites)
        list.push_back({{"name", sprite.name},
                        {"x", sprite.area.x},
                        {"y", sprite.area.y},
                        {"width", sprite.area.width},
                        {"height", sprite.area.height}});
    nlohmann::ordered_json description{{"picture", pictureFile}, {"sprites", std::move(list)}};
    return description.dump(2) + "\n";
}

}  // namespace zumzum
