#pragma once
// The SDL keys the game reads, as the engine's key codes.
#include <SDL_keycode.h>

#include "engine/ui/KeyCode.h"

namespace engine {

/// The engine's code of an SDL key; KeyCode::None for a key the game does not read.
KeyCode FromSdlKey(SDL_Keycode key);

}  // namespace engine
