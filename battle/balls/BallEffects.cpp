#include "battle/balls/BallEffects.h"

namespace zumzum::ball_effects {

// Not built yet: the effect templates, their pools and their timing belong to the battle effects service.
void ShowLightEffect(eEffectType, engine::Vector2, engine::Vector2) {}

// Not built yet, for the same reason.
void ShowThunderEffect(const std::vector<engine::Vector2>&) {}

}  // namespace zumzum::ball_effects
