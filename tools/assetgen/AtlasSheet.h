#pragma once
// Pictures packed onto one sheet, and the description the engine's sprite atlas reads back:
//   {"picture": "<sheet file>", "sprites": [{"name": ..., "x": ..., "y": ..., "width": ..., "height": ...}]}
// with x and y the top-left corner of the sprite's area on the sheet, in pixels.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/assetgen/Picture.h"
#include "tools/assetgen/PixelRect.h"

namespace zumzum {

struct AtlasSprite {
    std::string name;
    PixelRect area;
};

class AtlasSheet {
  public:
    static constexpr int kGap = 2;  ///< clear pixels around each sprite, so drawing one never bleeds another

    /// Packs `pictures` (the picture of names[i] at i; the two lists are equally long) onto one sheet.
    static AtlasSheet Pack(std::span<const std::string_view> names, const std::vector<Picture>& pictures);

    const zumzum::Picture& Sheet() const { return m_picture; }
    /// One sprite per name, in the names' order.
    const std::vector<AtlasSprite>& Sprites() const { return m_sprites; }
    /// The description text, naming the sheet's file `pictureFile` (relative to the description's folder).
    std::string Description(std::string_view pictureFile) const;

  private:
    AtlasSheet(zumzum::Picture picture, std::vector<AtlasSprite> sprites);

    zumzum::Picture m_picture;
    std::vector<AtlasSprite> m_sprites;
};

}  // namespace zumzum
