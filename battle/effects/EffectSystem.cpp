#include "battle/effects/EffectSystem.h"

namespace zumzum {

// Bodies being filled in: for now no effect is shown.
void EffectSystem::ShowLightEffect(eEffectType, engine::Vector2, engine::Vector2) {}
void EffectSystem::PlayerHitEffect(DamageType, engine::Vector3) {}
void EffectSystem::ShowBuffDamageEffect(DamageType, engine::Vector2) {}
void EffectSystem::ShowThunderEffect(const std::vector<engine::Vector2>&) {}
void EffectSystem::ShowMonsterHealthHpEffect(engine::Vector2) {}
void EffectSystem::ClearOnExitScene() {}

}  // namespace zumzum
