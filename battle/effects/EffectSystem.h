#pragma once
// The battle's effects. Only the call the board pieces make exists so far; the effects are not built yet.
#include <string_view>

#include "battle/skills/DamageType.h"
#include "engine/core/Math.h"
#include "foundation/core/Singleton.h"

namespace zumzum {

class EffectSystem : public Singleton<EffectSystem> {
  public:
    static constexpr std::string_view kFullTypeName = "GameCore.EffectSystem";

    /// The hit effect of a damage type at a world position. Not built yet: shows nothing.
    void PlayerHitEffect(DamageType damageType, engine::Vector3 worldPos);
};

}  // namespace zumzum
