#include "engine/device/Screen.h"

#include <algorithm>

#include "engine/time/Engine.h"

namespace engine {
namespace {
// Held as an engine module only so that Engine::Reset restores the default screen.
struct ScreenState : EngineModule {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    Rect safeArea{0, 0, static_cast<float>(Screen::kDefaultWidth),
                  static_cast<float>(Screen::kDefaultHeight)};
};

ScreenState& State() {
    return Engine::Get().Module<ScreenState>();
}
}  // namespace

int Screen::width() {
    return State().width;
}

int Screen::height() {
    return State().height;
}

Rect Screen::safeArea() {
    return State().safeArea;
}

void Screen::SetSize(int width, int height) {
    ScreenState& state = State();
    state.width = std::max(width, 0);
    state.height = std::max(height, 0);
    state.safeArea = {0, 0, static_cast<float>(state.width), static_cast<float>(state.height)};
}

void Screen::SetSafeArea(Rect area) {
    ScreenState& state = State();
    float w = static_cast<float>(state.width), h = static_cast<float>(state.height);
    float xMin = std::clamp(area.xMin(), 0.0f, w), xMax = std::clamp(area.xMax(), xMin, w);
    float yMin = std::clamp(area.yMin(), 0.0f, h), yMax = std::clamp(area.yMax(), yMin, h);
    state.safeArea = {xMin, yMin, xMax - xMin, yMax - yMin};
}

}  // namespace engine
