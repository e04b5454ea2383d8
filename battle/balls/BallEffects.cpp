/*
 * Forwards the components' effect requests unchanged to the shared effect system, which keeps that
 * class out of their own includes.
 */
#include "battle/balls/BallEffects.h"

#include "battle/effects/EffectSystem.h"

namespace zumzum::ball_effects {

void ShowLightEffect(eEffectType type, engine::Vector2 worldPos, engine::Vector2 scale) {
    EffectSystem::Instance()->ShowLightEffect(type, worldPos, scale);
}

void ShowThunderEffect(const std::vector<engine::Vector2>& chainList) {
    EffectSystem::Instance()->ShowThunderEffect(chainList);
}

}  // namespace zumzum::ball_effects
