#pragma once
// What a pointer handler is told about the pointer: where it is and where it was pressed (screen pixels,
// origin at the bottom-left), and which objects took its press and its drag.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    /// Where the pointer went down.
    Vector2 pressPosition;
    /// Movement since this pointer's previous event.
    Vector2 delta;
    /// The object under the pointer at this event (the graphic hit), null over nothing.
    Ref<GameObject> pointerCurrentRaycast;
    /// The object that took the press; it gets the release.
    Ref<GameObject> pointerPress;
    /// The object that gets the click if the release lands on it: the nearest click handler above the press.
    Ref<GameObject> pointerClick;
    /// The object that takes the drag, when something under the press handles dragging.
    Ref<GameObject> pointerDrag;
    /// Whether the pointer has moved past the drag threshold since it went down.
    bool dragging = false;
    /// Whether a release over the pressed object still counts as a click (no drag began).
    bool eligibleForClick = false;
};

}  // namespace engine
