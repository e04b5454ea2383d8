#pragma once
// A sprite atlas: one picture and named areas of it, from a JSON description
//   {"picture": "Vorn_UI.png", "sprites": [{"name": "btn_blue", "x": 0, "y": 0, "width": 64, "height": 32}]}
// The picture is named relative to the description's folder. Sprites are found by name ignoring case.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"

namespace engine {

class SpriteAtlas {
  public:
    /// Reads a description found at `descriptionPath` (a store name or a pack entry path). Null (logged with
    /// the path and reason) for text that is not a description, an unsafe picture name, a sprite without a
    /// name or with a negative position or an empty size, or two sprites whose names differ only in case.
    static std::unique_ptr<SpriteAtlas> Parse(std::string_view text, std::string_view descriptionPath);

    /// The picture's path, relative to the same root as the description.
    const std::string& Picture() const { return m_picture; }
    /// Every sprite in the description's order.
    const std::vector<Sprite>& Sprites() const { return m_sprites; }
    /// The sprite of that name ignoring case; null when the atlas has none.
    const Sprite* FindSprite(std::string_view name) const;

  private:
    SpriteAtlas(std::string picture, std::vector<Sprite> sprites);

    std::string m_picture;
    std::vector<Sprite> m_sprites;
};

}  // namespace engine
