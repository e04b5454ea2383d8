/*
 * Runs the onClick handlers for a click, which is dropped while IsInteractable() is false.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/InvokeHandlers.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) InvokeHandlers(onClick, gameObject(), "Button.onClick");
}

}  // namespace engine
