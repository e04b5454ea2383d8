#pragma once
// Where the renderer finds sprites: the sprite of a resource id, and the bytes of the picture it names. The
// game sets both at start-up (its resource loader); an empty function finds nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"

namespace engine {

struct SpriteSource {
    std::function<std::shared_ptr<const Sprite>(std::string_view id)> find;
    std::function<std::optional<std::vector<std::uint8_t>>(std::string_view picture)> read;
};

}  // namespace engine
