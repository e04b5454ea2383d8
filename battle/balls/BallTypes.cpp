#include "battle/balls/BallTypes.h"

#include "battle/balls/Ball.h"
#include "battle/balls/BattleLayers.h"
#include "battle/balls/EnvResetBoxCollider.h"
#include "engine/assets/ComponentRegistry.h"

namespace zumzum {

void RegisterBallTypes() {
    BattleLayers::NameLayers();
    // A ball's kind and parts come from the ball kind table when it is built, not from its template.
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    registry.Register<Ball>("Ball");
    registry.Register<EnvResetBoxCollider>("EnvResetBoxCollider").Field("top", &EnvResetBoxCollider::top);
}

}  // namespace zumzum
