#include "battle/effects/EffectSystem.h"

namespace zumzum {

void EffectSystem::PlayerHitEffect(DamageType, engine::Vector3) {}

}  // namespace zumzum
