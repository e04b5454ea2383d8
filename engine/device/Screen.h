#pragma once
// The screen the game is shown on: size in pixels and the safe area (the part not covered by notches or
// rounded corners). The window build and tests set it; headless runs keep the default portrait 1080x1920.
// The values live with the engine, so Engine::Reset brings back the default.
#include "engine/core/Math.h"

namespace engine {

class Screen {
  public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    /// Width in pixels.
    static int width();
    /// Height in pixels.
    static int height();
    /// The safe area in pixels, origin at the bottom-left corner; the whole screen unless set.
    static Rect safeArea();
    /// Sets the size (negative values are taken as 0); the safe area becomes the whole screen.
    static void SetSize(int width, int height);
    /// Sets the safe area, held within the screen.
    static void SetSafeArea(Rect area);
};

}  // namespace engine
