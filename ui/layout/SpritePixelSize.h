#pragma once
// A sprite's size in pixels without decoding it: its atlas area, else the picture's PNG header.
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace zumzum {

/// None when the sprite is unknown or its picture is not a readable PNG.
std::optional<engine::Vector2> SpritePixelSize(std::string_view spriteId);

}  // namespace zumzum
