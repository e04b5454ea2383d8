/*
 * Turns each frame's queued pointer input into handler calls on UI objects. DispatchInput refits
 * the canvases, then Process updates the pointer's record and hands it to Press, Move or Release.
 * Press picks the objects that the rest of the gesture addresses, and Release clears them. Each
 * pointer id has its own record, so several pointers can be down at once.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/FindObjects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {
namespace {
GameObject* HitAt(Vector2 position) {
    Graphic* hit = UiRaycaster::Raycast(position);
    return hit ? hit->gameObject() : nullptr;
}
}  // namespace

EventSystem& EventSystem::current() {
    return Engine::Get().Module<EventSystem>();
}

void EventSystem::DispatchInput() {
    input_.BeginFrame();
    // Canvases are fitted before any event is processed, so hit tests see the current screen size.
    for (Canvas* canvas : FindObjectsOfType<Canvas>())
        if (canvas->isActiveAndEnabled()) canvas->Refresh();
    for (const PointerInput& event : input_.framePointers())
        Process(event);
}

void EventSystem::Process(const PointerInput& event) {
    Pointer& pointer = pointers_[event.pointerId];
    PointerEventData& data = pointer.data;
    data.pointerId = event.pointerId;
    // Must come before data.position is overwritten, since it still holds the previous event's
    // position. A press starts at zero because the pointer may land anywhere.
    data.delta = event.phase == PointerPhase::Down ? Vector2::zero() : event.position - data.position;
    data.position = event.position;
    data.pointerCurrentRaycast = HitAt(event.position);
    switch (event.phase) {
        case PointerPhase::Down:
            // The old press ends with the new event's position and hit already in data.
            if (pointer.down) Release(pointer, false);
            Press(pointer);
            break;
        case PointerPhase::Move:
            if (pointer.down) Move(pointer);
            break;
        case PointerPhase::Up:
            if (pointer.down) Release(pointer, true);
            break;
    }
}

void EventSystem::Press(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    GameObject* hit = data.pointerCurrentRaycast.Get();
    pointer.down = true;
    data.pressPosition = data.position;
    data.dragging = false;
    data.eligibleForClick = true;
    data.pointerPress = nullptr;
    data.pointerClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, &IPointerDownHandler::OnPointerDown, data, "OnPointerDown");
    if (pressed == nullptr) pressed = data.pointerClick.Get();
    if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerUpHandler>(hit);
    // Set only after the press handlers have run, so they see pointerPress as null.
    data.pointerPress = pressed;
}

void EventSystem::Move(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    // Compares squares: with a threshold of 10, a move of (6, 8) gives 36 + 64 = 100 and begins
    // the drag.
    if (!data.dragging &&
        (data.position - data.pressPosition).SqrMagnitude() >= dragThreshold_ * dragThreshold_) {
        // The gesture stops being a click even when nothing under the press takes drags.
        data.dragging = true;
        data.eligibleForClick = false;
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.Get(), &IBeginDragHandler::OnBeginDrag,
                                                  data, "OnBeginDrag");
    }
    if (data.dragging && data.delta != Vector2::zero())
        ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), &IDragHandler::OnDrag, data, "OnDrag");
}

void EventSystem::Release(Pointer& pointer, bool completed) {
    PointerEventData& data = pointer.data;
    GameObject* pressed = data.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, &IPointerUpHandler::OnPointerUp, data, "OnPointerUp");
    GameObject* clicked = data.pointerClick.Get();
    // The click handlers are compared, not the hit objects, so releasing over another child of the
    // same button still clicks.
    if (completed && clicked && data.eligibleForClick &&
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(data.pointerCurrentRaycast.Get()) == clicked)
        ExecuteEvents::Execute<IPointerClickHandler>(clicked, &IPointerClickHandler::OnPointerClick, data,
                                                     "OnPointerClick");
    if (data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), &IEndDragHandler::OnEndDrag, data,
                                                "OnEndDrag");
    // Reset only after OnEndDrag, whose handlers still see dragging and the gesture's objects.
    pointer.down = false;
    data.dragging = false;
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.pointerClick = nullptr;
    data.pointerDrag = nullptr;
}

}  // namespace engine
