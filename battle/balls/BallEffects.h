#pragma once
// The battle effects the ball components show: a bomb's blast and a laser's beams, and a chain's thunder
// line. Not shown yet: the battle effects service has no light or thunder effects so far; these calls are
// where the components hand them over once it has.
#include <vector>

#include "engine/core/Math.h"

namespace zumzum {

enum class eEffectType {
    LightVertcial = 0,
    LightHorizontal = 1,
    Shock = 2,
};

namespace ball_effects {
void ShowLightEffect(eEffectType type, engine::Vector2 worldPos, engine::Vector2 scale);
void ShowThunderEffect(const std::vector<engine::Vector2>& chainList);
}  // namespace ball_effects

}  // namespace zumzum
