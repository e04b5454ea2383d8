#pragma once
// The game's view of pointer and key input, and the queue the window build and tests fill. Events pushed
// between frames take effect in the next frame's input dispatch: the key and button states below describe
// that frame, and the UI event system delivers the pointer events to the widgets.
#include "engine/core/Math.h"
#include "engine/ui/InputState.h"
#include "engine/ui/KeyCode.h"

namespace engine {

class Input {
  public:
    /// Queues a pointer event at a screen position (pixels, origin bottom-left).
    static void PushPointer(PointerPhase phase, Vector2 screenPosition, int pointerId = 0);
    /// Queues a key going down or up.
    static void PushKey(KeyCode key, bool down);

    static bool GetKey(KeyCode key);
    /// True in the frame the key went down.
    static bool GetKeyDown(KeyCode key);
    /// True in the frame the key went up.
    static bool GetKeyUp(KeyCode key);
    /// Screen position of pointer 0 (the mouse or first touch) as of this frame.
    static Vector2 mousePosition();
    /// Button 0 is pointer 0.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
};

}  // namespace engine
