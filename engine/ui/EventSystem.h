#pragma once
// The UI event system: each frame, before Update, it takes the queued input, fits the root canvases to the
// screen, and delivers each pointer event in order to the widgets hit.
//   down:  the nearest object from the hit upward that handles presses gets OnPointerDown and becomes the
//          pressed object (failing that, the nearest handling clicks, then releases);
//   move:  past the drag threshold from the press the gesture becomes a drag and can no longer click; the
//          nearest object from the hit at the press upward that handles dragging gets OnBeginDrag, then
//          OnDrag on every move, and OnEndDrag at the release;
//   up:    the pressed object gets OnPointerUp wherever the pointer is; when no drag began and the nearest
//          click handler above the object now hit is the nearest one above the press, that one gets
//          OnPointerClick.
// A new press of a pointer that is still down first releases it without a click.
#include <map>

#include "engine/time/Engine.h"
#include "engine/ui/InputState.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem : public EngineModule {
  public:
    /// Screen pixels the pointer must move from the press before a drag begins.
    static constexpr float kDefaultDragThreshold = 10;

    /// The engine's event system (created on first use, freed by Engine::Reset).
    static EventSystem& current();

    InputState& input() { return input_; }
    float pixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(float pixels) { dragThreshold_ = pixels; }

    void DispatchInput() override;

  private:
    struct Pointer {
        PointerEventData data;
        bool down = false;
    };
    void Process(const PointerInput& event);
    void Press(Pointer& pointer);
    void Move(Pointer& pointer);
    /// Ends a press; a click is possible only when completed (not for a press cut short).
    void Release(Pointer& pointer, bool completed);

    InputState input_;
    std::map<int, Pointer> pointers_;
    float dragThreshold_ = kDefaultDragThreshold;
};

}  // namespace engine
