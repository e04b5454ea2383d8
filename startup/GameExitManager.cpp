/*
 * Watches for Escape on each update and destroys its own object when pressed.
 */
#include "startup/GameExitManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"

namespace zumzum {

void GameExitManager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) engine::Object::Destroy(gameObject());
}

}  // namespace zumzum
