/*
 * Drains SDL's event queue and sends what it finds to the pointer translator, the key input or the
 * window. Pump polls until the queue is empty and Handle sorts one event at a time, reporting
 * whether the window may stay open.
 */
#include "engine/sdl/SdlInputPump.h"

#include <SDL.h>

#include "engine/sdl/SdlKeyMapping.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Input.h"

namespace engine {
namespace {
Vector2 Point(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

PointerPhase FingerPhase(Uint32 type) {
    if (type == SDL_FINGERDOWN) return PointerPhase::Down;
    return type == SDL_FINGERUP ? PointerPhase::Up : PointerPhase::Move;
}
}  // namespace

bool SdlInputPump::Pump() {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        open = Handle(event) && open;
    return open;
}

bool SdlInputPump::Handle(const SDL_Event& event) {
    // Set again for each event, since a resize handled earlier in the same pump can change the
    // sizes that later points are scaled by.
    m_pointers.SetSizes(m_window.windowSize(), m_window.screenSize());
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) m_window.Resized();
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                m_pointers.Mouse(event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                                 Point(event.button.x, event.button.y),
                                 event.button.which == SDL_TOUCH_MOUSEID);
            return true;
        case SDL_MOUSEMOTION:
            m_pointers.Mouse(PointerPhase::Move, Point(event.motion.x, event.motion.y),
                             event.motion.which == SDL_TOUCH_MOUSEID);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            m_pointers.Finger(FingerPhase(event.type), event.tfinger.fingerId,
                              {event.tfinger.x, event.tfinger.y});
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Held keys repeat their down event: a key goes down once until it goes up.
            if (!event.key.repeat) {
                // None is dropped here, so a key without a mapping never reaches the key input.
                const KeyCode key = FromSdlKey(event.key.keysym.sym);
                if (key != KeyCode::None) Input::PushKey(key, event.type == SDL_KEYDOWN);
            }
            return true;
        default:
            return true;
    }
}

}  // namespace engine
