#pragma once
// A raw image that repeats its picture at the picture's own pixel size: whenever its rectangle changes size
// its texture rectangle becomes (0, 0, width / texture width x scale, height / texture height x scale),
// with the root canvas's scale factor.
#include "engine/core/Math.h"
#include "engine/ui/RawImage.h"

namespace zumzum {

class TiledImage : public engine::RawImage {
  public:
    /// The texture rectangle for a rectangle of that size, a picture of that size and that scale; the
    /// present one kept for a picture without size.
    static engine::Rect TileRect(engine::Vector2 rectSize, engine::Vector2 textureSize, float scaleFactor,
                                 engine::Rect present);

  protected:
    void Start() override { Retile(); }
    void LateUpdate() override;

  private:
    engine::Vector2 tiledSize_;
    void Retile();
    float RootScaleFactor() const;
};

}  // namespace zumzum
