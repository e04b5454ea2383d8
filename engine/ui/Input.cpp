#include "engine/ui/Input.h"

#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
InputState& State() {
    return EventSystem::current().input();
}
}  // namespace

void Input::PushPointer(PointerPhase phase, Vector2 screenPosition, int pointerId) {
    State().PushPointer({phase, screenPosition, pointerId});
}

void Input::PushKey(KeyCode key, bool down) {
    State().PushKey(key, down);
}

bool Input::GetKey(KeyCode key) {
    return State().GetKey(key);
}

bool Input::GetKeyDown(KeyCode key) {
    return State().GetKeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    return State().GetKeyUp(key);
}

Vector2 Input::mousePosition() {
    return State().mousePosition();
}

bool Input::GetMouseButton(int button) {
    return State().GetMouseButton(button);
}

bool Input::GetMouseButtonDown(int button) {
    return State().GetMouseButtonDown(button);
}

bool Input::GetMouseButtonUp(int button) {
    return State().GetMouseButtonUp(button);
}

}  // namespace engine
