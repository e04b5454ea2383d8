#pragma once
// A sprite drawn in the world: a rectangle of `size` world units centred on its object, moved, turned and
// scaled with it. The sprite is named by its resource id; the window build looks it up when it draws.
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
  public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer& other) = default;

    /// The sprite's resource id; empty draws nothing.
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string spriteId) { sprite_ = std::move(spriteId); }
    /// Width and height in world units before the object's scale.
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

  private:
    std::string sprite_;
    Vector2 size_{1, 1};
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
