#pragma once
// The window's pointer events as the engine's pointer input, apart from how SDL spells them: the left mouse
// button is pointer 0 at screen pixels; each touch takes the lowest free pointer id while it is down; mouse
// events the system makes up from touches are dropped, so a touch counts once.
#include <map>

#include "engine/core/Math.h"
#include "engine/core/Vector2Int.h"
#include "engine/ui/InputState.h"

namespace engine {

class PointerTranslator {
  public:
    /// The window's size in its own units and the drawable's in pixels, as the events are read.
    void SetSizes(Vector2Int windowSize, Vector2Int screenSize) {
        m_windowSize = windowSize;
        m_screenSize = screenSize;
    }

    /// A left-button press, release or move at a window point; `fromTouch` for one made up from a touch.
    void Mouse(PointerPhase phase, Vector2 windowPoint, bool fromTouch);
    /// A touch going down, moving or lifting at a fraction of the window; a finger not seen going down is
    /// ignored.
    void Finger(PointerPhase phase, long long finger, Vector2 fraction);

  private:
    Vector2Int m_windowSize, m_screenSize;
    std::map<long long, int> m_fingers;  ///< finger -> pointer id, while down
};

}  // namespace engine
