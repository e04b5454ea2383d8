/*
 * Repeats a picture by widening its uv rectangle. Start and LateUpdate both lead to Retile, which
 * notes the current size in tiledSize_, asks for the picture's pixel size and lets TileRect work
 * out the repeats. LateUpdate compares against tiledSize_, so the picture is not looked up again
 * while the size stays the same.
 */
#include "ui/layout/TiledImage.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/layout/SpritePixelSize.h"

namespace zumzum {

engine::Rect TiledImage::TileRect(engine::Vector2 rectSize, engine::Vector2 textureSize, float scaleFactor,
                                  engine::Rect present) {
    if (textureSize.x <= 0 || textureSize.y <= 0) return present;
    // A rect 400 wide, a texture 100 wide and a scale of 1.5 give 6 repeats.
    return {0, 0, rectSize.x / textureSize.x * scaleFactor, rectSize.y / textureSize.y * scaleFactor};
}

void TiledImage::LateUpdate() {
    const engine::RectTransform* rect = rectTransform();
    if (rect == nullptr) return;
    const engine::Rect area = rect->rect();
    if (engine::Vector2{area.width, area.height} != tiledSize_) Retile();
}

void TiledImage::Retile() {
    const engine::RectTransform* rect = rectTransform();
    if (rect == nullptr) return;
    const engine::Rect area = rect->rect();
    // Noted before the lookup can fail, so a picture without a readable size is tried again at the
    // next size change, not every frame.
    tiledSize_ = {area.width, area.height};
    const std::optional<engine::Vector2> textureSize = SpritePixelSize(texture());
    if (!textureSize) return;
    SetUvRect(TileRect(tiledSize_, *textureSize, RootScaleFactor(), uvRect()));
}

float TiledImage::RootScaleFactor() const {
    float factor = 1;
    // The walk does not stop at the first canvas, so the topmost enabled one decides; without one
    // the factor stays 1.
    for (engine::Transform* t = transform(); t; t = t->parent())
        if (auto* canvas = t->gameObject()->GetComponent<engine::Canvas>(); canvas && canvas->enabled())
            factor = canvas->scaleFactor();
    return factor;
}

}  // namespace zumzum
