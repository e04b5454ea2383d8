/*
 * Start puts a component on the loading layer's root to hold the positions, while DelayFunction
 * calls SpawnAt with each index and Done at the end.
 */
#include "ui/items/FlySpawn.h"

#include "engine/core/GameObject.h"
#include "foundation/timers/DelayFunction.h"
#include "ui/widgets/LayerControl.h"

namespace zumzum {

void FlySpawn::Start(std::vector<engine::Vector3> positions, Spawner spawn) {
    engine::Transform* host = LayerControl::Loading.Get();
    if (host == nullptr) return;
    // Each call adds its own component, so effects running together keep separate lists.
    auto* loop = host->gameObject()->AddComponent<FlySpawn>();
    // Must come before the loop is set up, since the list's size gives the number of steps.
    loop->posList = std::move(positions);
    loop->spawn_ = spawn;
    DelayFunction::Static_RunFunctionLoopCallBackIndex(
        DelayFunction::IntDelegate::bind<&FlySpawn::SpawnAt>(loop), host->gameObject(),
        static_cast<int>(loop->posList.size()), kSpawnSeconds, 0,
        DelayFunction::VoidDelegate::bind<&FlySpawn::Done>(loop));
}

void FlySpawn::SpawnAt(int index) {
    spawn_(posList.at(static_cast<size_t>(index)));
}

void FlySpawn::Done() {
    // Removes just this component, because the host object is the layer's root and has to stay.
    Destroy(this);
}

}  // namespace zumzum
