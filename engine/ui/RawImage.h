#pragma once
// A picture drawn in its rectangle through a texture rectangle: the part of the picture (in picture
// coordinates, 0..1 across it) spread over the rectangle. Coordinates beyond 0..1 repeat the picture.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
  public:
    RawImage() = default;
    RawImage(const RawImage& other) = default;

    /// The picture's resource id; empty for none.
    const std::string& texture() const { return texture_; }
    void SetTexture(std::string textureId) { texture_ = std::move(textureId); }
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect uvRect) { uvRect_ = uvRect; }

  private:
    std::string texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
