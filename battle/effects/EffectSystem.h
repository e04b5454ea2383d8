#pragma once
// The battle's short visual effects: hit flashes per damage type, bomb blasts, laser beams, chain thunder,
// buff-damage flashes and the heal glow. Each is a pooled template shown for a fixed scaled time.
#include <map>
#include <string_view>
#include <vector>

#include "battle/balls/BallEffects.h"
#include "battle/skills/DamageType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/core/ObjPool.h"
#include "foundation/core/Singleton.h"

namespace zumzum {

class EffectSystem : public Singleton<EffectSystem> {
  public:
    static constexpr std::string_view kFullTypeName = "GameCore.EffectSystem";

    /// Parent of every effect object; set when the battle scene is built.
    engine::Ref<engine::Transform> EffectParent;
    std::map<eEffectType, ObjPool> effectDict;
    std::map<DamageType, ObjPool> effectHitDict;
    std::map<DamageType, ObjPool> buffTriggerDict;
    ObjPool healthPool;
    ObjPool chainPool;

    /// A bomb blast or a laser beam at a world position, at that local scale.
    void ShowLightEffect(eEffectType type, engine::Vector2 worldPos, engine::Vector2 scale);
    /// The hit flash of a damage type at a world position; nothing when the type has no template.
    void PlayerHitEffect(DamageType damageType, engine::Vector3 worldPos);
    /// The flash of a buff's damage; nothing when the type has no template.
    void ShowBuffDamageEffect(DamageType damageType, engine::Vector2 worldPos);
    /// A thunder line through the points, in order.
    void ShowThunderEffect(const std::vector<engine::Vector2>& chainList);
    /// The heal glow of a piece at pos, lowered by half a piece's height.
    void ShowMonsterHealthHpEffect(engine::Vector2 pos);
    /// The battle scene is left: every pool is forgotten and pending effects end.
    void ClearOnExitScene();
};

}  // namespace zumzum
