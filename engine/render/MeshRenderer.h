#pragma once
// Base of world renderers that build their triangles anew each frame (particles, trails), in their object's
// space; the frame moves them to the screen with the object.
#include <string>
#include <utility>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
  public:
    /// The sprite's resource id, spread over each piece; empty draws plain pieces in the colour.
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string spriteId) { sprite_ = std::move(spriteId); }
    /// The triangles to draw now, in the object's space; empty draws nothing.
    virtual Mesh LocalMesh() const = 0;

  protected:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other) = default;

  private:
    std::string sprite_;
};

}  // namespace engine
