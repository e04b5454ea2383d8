/*
 * Maps SDL's key symbols to the engine's codes in one switch, with several symbols sharing a code.
 */
#include "engine/sdl/SdlKeyMapping.h"

namespace engine {

// Symbols follow the keyboard layout, not the key's position: SDLK_a is the key that types "a",
// wherever it sits.
KeyCode FromSdlKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // the Android back key
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_PAUSE:
            return KeyCode::Break;
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return KeyCode::Menu;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_a:
            return KeyCode::A;
        case SDLK_d:
            return KeyCode::D;
        case SDLK_f:
            return KeyCode::F;
        case SDLK_s:
            return KeyCode::S;
        default:
            // The input pump skips None, so a key the game starts to read needs its own case
            // above.
            return KeyCode::None;
    }
}

}  // namespace engine
