#pragma once
// Sprites as textures, loaded at their first draw and kept for the run: each picture file once (and once
// more in grey when a grey graphic draws it), each sprite id once. What cannot be loaded is logged once and
// then skipped.
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/Vector2Int.h"
#include "engine/render/SpriteSource.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlTextureCache {
  public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        Rect area;  ///< the sprite's pixels on the texture, top-left origin
        Vector2Int textureSize;
    };

    SdlTextureCache(SDL_Renderer* renderer, SpriteSource source);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    /// The sprite's texture, desaturated when asked; null when it cannot be loaded.
    const Entry* Find(const std::string& spriteId, bool grey);
    /// Pixel bytes of the pictures loaded (four a pixel).
    size_t textureBytes() const;

  private:
    SDL_Texture* Picture(const std::string& picture, bool grey);

    SDL_Renderer* m_renderer;
    SpriteSource m_source;
    std::unordered_map<std::string, SDL_Texture*> m_pictures;         ///< by picture and look; null: failed
    std::unordered_map<std::string, std::optional<Entry>> m_sprites;  ///< by id and look; nullopt: failed
};

}  // namespace engine
