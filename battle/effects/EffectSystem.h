#pragma once
// The battle's short visual effects: hit flashes per damage type, bomb blasts, laser beams, chain thunder,
// buff-damage flashes and the heal glow. Each is a pooled template shown for a fixed scaled time.
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "battle/balls/BallEffects.h"
#include "battle/skills/DamageType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/core/ObjPool.h"
#include "foundation/core/Singleton.h"

namespace zumzum {

class EffectSystem : public Singleton<EffectSystem> {
  public:
    static constexpr std::string_view kFullTypeName = "GameCore.EffectSystem";
    /// Scaled seconds an effect shows; the heal glow shows longer.
    static constexpr float kEffectSeconds = 0.3f;
    static constexpr float kHealthSeconds = 0.6f;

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
    /// The battle scene is left: every pool is forgotten and effects still showing are not taken back.
    void ClearOnExitScene();

  private:
    /// Finds an effect's pool when it is taken and again when it returns (the tables may change meanwhile).
    using PoolOf = std::function<ObjPool&(EffectSystem&)>;

    /// The most recently pooled object when the pool holds more than `keep`, else a new one under
    /// EffectParent; shown. Null when the template is missing.
    engine::GameObject* Take(const PoolOf& poolOf, std::string_view templateName, int keep);
    /// Hides the effect and pools it again after `seconds` of scaled time, unless the battle ended first.
    void ReturnAfter(engine::GameObject& effect, PoolOf poolOf, float seconds);
    /// Shown at a world position for the usual time; null when the template is missing.
    engine::GameObject* ShowAt(const PoolOf& poolOf, std::string_view templateName, engine::Vector3 worldPos);

    /// Counts the battles left, so that a timer of an earlier battle pools nothing.
    int m_battle = 0;
};

}  // namespace zumzum
