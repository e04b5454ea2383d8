#pragma once
// Turns the window's events into the engine's input: the left mouse button and touches become pointer
// events at screen pixels (the mouse is pointer 0; each touch takes the lowest free pointer id while it is
// down). Mouse events that the system makes up from touches are dropped, so a touch
// counts once.
#include <map>

#include "engine/core/Math.h"

union SDL_Event;

namespace engine {

class SdlWindow;

class SdlInputPump {
  public:
    explicit SdlInputPump(SdlWindow& window) : m_window(window) {}

    /// Takes every waiting event; false once the window has been asked to close.
    bool Pump();
    /// Handles one event; false for a request to close.
    bool Handle(const SDL_Event& event);

  private:
    Vector2 MousePoint(int x, int y) const;
    int FingerPointer(long long finger, bool down);

    SdlWindow& m_window;
    std::map<long long, int> m_fingers;  ///< SDL finger -> pointer id, while down
};

}  // namespace engine
