#pragma once
// Reads the window's events: the left mouse button and touches go to the engine's pointer input (through
// the PointerTranslator), the keys the game reads to its key input, a change of size to the window, a request
// to close ends the pump.
#include "engine/sdl/PointerTranslator.h"

union SDL_Event;

namespace engine {

class SdlWindow;

class SdlInputPump {
  public:
    explicit SdlInputPump(SdlWindow& window) : m_window(window) {}

    /// Takes every waiting event; false once the window has been asked to close.
    bool Pump();

  private:
    /// Handles one event; false for a request to close.
    bool Handle(const SDL_Event& event);

    SdlWindow& m_window;
    PointerTranslator m_pointers;
};

}  // namespace engine
