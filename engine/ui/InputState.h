#pragma once
// The input queue and what it adds up to in the current frame. The window build (and tests) push events
// between frames; each frame's dispatch takes everything queued so far, in order.
#include <set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/KeyCode.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

struct PointerInput {
    PointerPhase phase = PointerPhase::Move;
    /// Screen pixels, origin at the bottom-left corner.
    Vector2 position;
    int pointerId = 0;
};

class InputState {
  public:
    void PushPointer(PointerInput event) { pointerQueue_.push_back(event); }
    void PushKey(KeyCode key, bool down) { keyQueue_.push_back({key, down}); }
    /// Makes the queued events this frame's input and empties the queue.
    void BeginFrame();

    /// This frame's pointer events, in the order they were pushed.
    const std::vector<PointerInput>& framePointers() const { return framePointers_; }
    /// Whether the key is held at the end of this frame's events.
    bool GetKey(KeyCode key) const { return held_.count(key) != 0; }
    /// Whether the key went down during this frame.
    bool GetKeyDown(KeyCode key) const { return wentDown_.count(key) != 0; }
    /// Whether the key went up during this frame.
    bool GetKeyUp(KeyCode key) const { return wentUp_.count(key) != 0; }
    /// The last position of pointer 0 (the mouse or first touch) as of this frame.
    Vector2 mousePosition() const { return mousePosition_; }
    /// Button 0 is pointer 0; other buttons are never pressed.
    bool GetMouseButton(int button) const { return button == 0 && mouseHeld_; }
    bool GetMouseButtonDown(int button) const { return button == 0 && mouseWentDown_; }
    bool GetMouseButtonUp(int button) const { return button == 0 && mouseWentUp_; }

  private:
    struct KeyInput {
        KeyCode key;
        bool down;
    };

    std::vector<PointerInput> pointerQueue_;
    std::vector<KeyInput> keyQueue_;
    std::vector<PointerInput> framePointers_;
    std::set<KeyCode> held_, wentDown_, wentUp_;
    Vector2 mousePosition_;
    bool mouseHeld_ = false, mouseWentDown_ = false, mouseWentUp_ = false;
};

}  // namespace engine
