#pragma once
// A sprite as data: which picture file to draw and, for a sprite packed in an atlas, which area of it.
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct Sprite {
    std::string name;          ///< the sprite's name as its atlas writes it (or the picture's id)
    std::string picture;       ///< the picture file's path, relative to the store root or the pack
    std::optional<Rect> rect;  ///< the area of the picture in pixels; none for the whole picture
};

}  // namespace engine
