#include "engine/sdl/SdlInputPump.h"

#include <SDL.h>

#include <algorithm>

#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/WindowMapping.h"
#include "engine/ui/Input.h"

namespace engine {
namespace {
bool FromTouch(Uint32 which) {
    return which == SDL_TOUCH_MOUSEID;
}
}  // namespace

bool SdlInputPump::Pump() {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        open = Handle(event) && open;
    return open;
}

Vector2 SdlInputPump::MousePoint(int x, int y) const {
    return WindowToScreen({static_cast<float>(x), static_cast<float>(y)}, m_window.windowSize(),
                          m_window.screenSize());
}

int SdlInputPump::FingerPointer(long long finger, bool down) {
    if (auto it = m_fingers.find(finger); it != m_fingers.end()) return it->second;
    if (!down) return -1;
    int id = 0;
    while (std::any_of(m_fingers.begin(), m_fingers.end(), [id](const auto& f) { return f.second == id; }))
        ++id;
    m_fingers[finger] = id;
    return id;
}

bool SdlInputPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) m_window.Resized();
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || FromTouch(event.button.which)) return true;
            Input::PushPointer(event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                               MousePoint(event.button.x, event.button.y));
            return true;
        case SDL_MOUSEMOTION:
            if (!FromTouch(event.motion.which))
                Input::PushPointer(PointerPhase::Move, MousePoint(event.motion.x, event.motion.y));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int pointer = FingerPointer(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (pointer < 0) return true;
            PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                                 : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                              : PointerPhase::Move;
            if (phase == PointerPhase::Up) m_fingers.erase(event.tfinger.fingerId);
            Input::PushPointer(
                phase, TouchToScreen({event.tfinger.x, event.tfinger.y}, m_window.screenSize()), pointer);
            return true;
        }
        default:
            return true;
    }
}

}  // namespace engine
