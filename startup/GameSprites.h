#pragma once
// Where the window's renderer finds the game's sprites: through the resource loader, with the pictures read
// from the built-in resources.
#include "engine/render/SpriteSource.h"

namespace zumzum {

engine::SpriteSource GameSprites();

}  // namespace zumzum
