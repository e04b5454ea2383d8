/*
 * Hands the object and its delay to the engine's DelayedDestroyModule at Start, keeping no timer
 * itself.
 */
#include "foundation/timers/DelayDestory.h"

#include "engine/core/GameObject.h"
#include "engine/time/Engine.h"
#include "foundation/timers/DelayedDestroyModule.h"

namespace zumzum {

void DelayDestory::Start() {
    engine::Engine::Get().Module<DelayedDestroyModule>().DestroyLater(gameObject(), delay);
}

}  // namespace zumzum
