/*
 * Relays six pointer events to the handler lists, dropping the event data since the handlers take
 * no arguments. None of the methods checks whether the component is enabled, because ExecuteEvents
 * does so before each call.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/ui/InvokeHandlers.h"

namespace engine {

void EventTrigger::OnPointerDown(const PointerEventData&) {
    InvokeHandlers(onPointerDown, gameObject(), "EventTrigger.onPointerDown");
}

void EventTrigger::OnPointerUp(const PointerEventData&) {
    InvokeHandlers(onPointerUp, gameObject(), "EventTrigger.onPointerUp");
}

void EventTrigger::OnPointerClick(const PointerEventData&) {
    InvokeHandlers(onPointerClick, gameObject(), "EventTrigger.onPointerClick");
}

void EventTrigger::OnBeginDrag(const PointerEventData&) {
    InvokeHandlers(onBeginDrag, gameObject(), "EventTrigger.onBeginDrag");
}

void EventTrigger::OnDrag(const PointerEventData&) {
    InvokeHandlers(onDrag, gameObject(), "EventTrigger.onDrag");
}

// Also reached when a new press of the same pointer cuts a drag short.
void EventTrigger::OnEndDrag(const PointerEventData&) {
    InvokeHandlers(onEndDrag, gameObject(), "EventTrigger.onEndDrag");
}

}  // namespace engine
