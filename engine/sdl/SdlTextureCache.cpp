/*
 * Turns sprite ids into SDL textures through two maps that fill on demand. Find resolves an id to
 * a sprite, takes the texture of its picture from Picture and keeps it together with the sprite's
 * area, so sprites cut from one picture share one texture. Both maps gain their entry before
 * loading is tried, so a failure stays behind as an empty entry and is not tried again. The
 * picture map owns the textures; sprite entries only borrow them.
 */
#include "engine/sdl/SdlTextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {
namespace {
// "hero" in grey becomes "hero", a line break and "grey", a key that no name without a line break
// can equal.
std::string Key(const std::string& name, bool grey) {
    return grey ? name + "\n" + "grey" : name;
}

// Luminance in every colour channel, alpha kept.
void Desaturate(SDL_Surface& surface) {
    SDL_LockSurface(&surface);
    for (int y = 0; y < surface.h; ++y) {
        // Rows are pitch bytes apart, which can be more than w * 4 when they are padded.
        auto* row = static_cast<Uint8*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch;
        for (int x = 0; x < surface.w; ++x) {
            Uint8* p = row + x * 4;
            // The 0.5 rounds to nearest: pure red (255, 0, 0) gives 76.745, stored as 76.
            auto grey = static_cast<Uint8>(0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2] + 0.5f);
            p[0] = p[1] = p[2] = grey;
        }
    }
    SDL_UnlockSurface(&surface);
}

SDL_Surface* Decode(const std::vector<std::uint8_t>& bytes) {
    // The final 1 makes the loader close the stream, also when decoding fails.
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (decoded == nullptr) return nullptr;
    // RGBA32 means the bytes lie in R, G, B, A order on any machine, which Desaturate relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    return rgba;
}
}  // namespace

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer, SpriteSource source)
    : m_renderer(renderer), m_source(std::move(source)) {}

SdlTextureCache::~SdlTextureCache() {
    // Destroying a renderer also frees its textures, so the cache must be destroyed before its
    // renderer.
    for (auto& [key, texture] : m_pictures)
        if (texture) SDL_DestroyTexture(texture);
}

SDL_Texture* SdlTextureCache::Picture(const std::string& picture, bool grey) {
    auto [it, added] = m_pictures.try_emplace(Key(picture, grey), nullptr);
    if (!added) return it->second;
    std::optional<std::vector<std::uint8_t>> bytes = m_source.read ? m_source.read(picture) : std::nullopt;
    SDL_Surface* surface = bytes ? Decode(*bytes) : nullptr;
    if (surface == nullptr) {
        Log::Error("render: cannot load the picture " + picture);
        return nullptr;
    }
    if (grey) Desaturate(*surface);
    it->second = SDL_CreateTextureFromSurface(m_renderer, surface);
    SDL_FreeSurface(surface);
    if (it->second) SDL_SetTextureBlendMode(it->second, SDL_BLENDMODE_BLEND);
    return it->second;
}

size_t SdlTextureCache::textureBytes() const {
    size_t bytes = 0;
    for (const auto& [key, texture] : m_pictures) {
        int width = 0, height = 0;
        // A grey copy counts as a picture of its own; one of 64 x 32 adds 8192 bytes.
        if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) == 0)
            bytes += static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    }
    return bytes;
}

const SdlTextureCache::Entry* SdlTextureCache::Find(const std::string& spriteId, bool grey) {
    auto [it, added] = m_sprites.try_emplace(Key(spriteId, grey));
    if (!added) return it->second ? &*it->second : nullptr;
    std::shared_ptr<const Sprite> sprite = m_source.find ? m_source.find(spriteId) : nullptr;
    if (sprite == nullptr) {
        Log::Error("render: no sprite " + spriteId);
        return nullptr;
    }
    SDL_Texture* texture = Picture(sprite->picture, grey);
    if (texture == nullptr) return nullptr;
    Entry entry{texture, {}, {}};
    SDL_QueryTexture(texture, nullptr, nullptr, &entry.textureSize.x, &entry.textureSize.y);
    // Without a rect the sprite is the whole picture.
    entry.area = sprite->rect.value_or(
        Rect{0, 0, static_cast<float>(entry.textureSize.x), static_cast<float>(entry.textureSize.y)});
    it->second = entry;
    // Map elements keep their address when the map grows, so the pointer stays good for the
    // cache's lifetime.
    return &*it->second;
}

}  // namespace engine
