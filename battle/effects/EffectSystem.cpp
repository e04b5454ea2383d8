#include "battle/effects/EffectSystem.h"

#include <string>

#include "battle/board/GameData.h"
#include "battle/effects/DamageTypeName.h"
#include "battle/effects/ThunderLine.h"
#include "foundation/timers/DelayFunction.h"
#include "foundation/utils/CommonFunction.h"

namespace zumzum {
namespace {

// One object stays in each pool; the heal glow's pool is used down to its last.
constexpr int kKeepOne = 1;
constexpr int kKeepNone = 0;

std::string_view EffectTypeName(eEffectType type) {
    switch (type) {
        case eEffectType::LightVertcial:
            return "LightVertcial";
        case eEffectType::LightHorizontal:
            return "LightHorizontal";
        case eEffectType::Shock:
            return "Shock";
    }
    return "";
}

std::string EffectName(std::string_view member, std::string_view suffix = {}) {
    return std::string("Effect_").append(member).append(suffix);
}

}  // namespace

void EffectSystem::ShowLightEffect(eEffectType type, engine::Vector2 worldPos, engine::Vector2 scale) {
    engine::GameObject* effect = ShowAt([type](EffectSystem& s) -> ObjPool& { return s.effectDict[type]; },
                                        EffectName(EffectTypeName(type)), {worldPos.x, worldPos.y, 0});
    if (effect != nullptr) effect->transform()->SetLocalScale({scale.x, scale.y, 0});
}

void EffectSystem::PlayerHitEffect(DamageType damageType, engine::Vector3 worldPos) {
    ShowAt([damageType](EffectSystem& s) -> ObjPool& { return s.effectHitDict[damageType]; },
           EffectName(DamageTypeName(damageType), "_Hit"), {worldPos.x, worldPos.y, 0});
}

void EffectSystem::ShowBuffDamageEffect(DamageType damageType, engine::Vector2 worldPos) {
    ShowAt([damageType](EffectSystem& s) -> ObjPool& { return s.buffTriggerDict[damageType]; },
           EffectName(DamageTypeName(damageType), "_BuffDamage"), {worldPos.x, worldPos.y, 0});
}

void EffectSystem::ShowThunderEffect(const std::vector<engine::Vector2>& chainList) {
    PoolOf poolOf = [](EffectSystem& s) -> ObjPool& { return s.chainPool; };
    engine::GameObject* effect = Take(poolOf, EffectName("Thunder"), kKeepOne);
    if (effect == nullptr) return;
    if (auto* line = effect->GetComponentInChildren<ThunderLine>()) line->SetPositions(chainList);
    ReturnAfter(*effect, std::move(poolOf), kEffectSeconds);
}

void EffectSystem::ShowMonsterHealthHpEffect(engine::Vector2 pos) {
    PoolOf poolOf = [](EffectSystem& s) -> ObjPool& { return s.healthPool; };
    engine::GameObject* effect = Take(poolOf, EffectName("Health_Front"), kKeepNone);
    if (effect == nullptr) return;
    engine::Vector3 local{pos.x, pos.y, 0};
    if (engine::Transform* parent = EffectParent.Get()) local = parent->InverseTransformPoint(local);
    local.y -= GameData::monsterHeight / 2;
    effect->transform()->SetLocalPosition(local);
    ReturnAfter(*effect, std::move(poolOf), kHealthSeconds);
}

void EffectSystem::ClearOnExitScene() {
    effectDict.clear();
    effectHitDict.clear();
    buffTriggerDict.clear();
    healthPool = {};
    chainPool = {};
    ++m_battle;
}

engine::GameObject* EffectSystem::Take(const PoolOf& poolOf, std::string_view templateName, int keep) {
    ObjPool& pool = poolOf(*this);
    engine::GameObject* effect = pool.size() > keep ? pool.Get() : nullptr;
    if (effect == nullptr) effect = CommonFunction::InstanceStamplet(templateName, EffectParent, false);
    if (effect != nullptr) effect->SetActive(true);
    return effect;
}

void EffectSystem::ReturnAfter(engine::GameObject& effect, PoolOf poolOf, float seconds) {
    engine::Ref<engine::GameObject> shown(&effect);
    const int battle = m_battle;
    auto back = [this, shown, poolOf = std::move(poolOf), battle] {
        engine::GameObject* alive = shown.Get();
        if (alive == nullptr || battle != m_battle) return;
        alive->SetActive(false);
        poolOf(*this).Put(shown);
    };
    // Owned by the system's object, so that `this` is alive whenever the call comes.
    DelayFunction::Static_RunFunctionForSeconds(DelayFunction::VoidDelegate::FromLambda(std::move(back)),
                                                engine::Ref<engine::GameObject>(gameObject()), seconds);
}

engine::GameObject* EffectSystem::ShowAt(const PoolOf& poolOf, std::string_view templateName,
                                         engine::Vector3 worldPos) {
    engine::GameObject* effect = Take(poolOf, templateName, kKeepOne);
    if (effect == nullptr) return nullptr;
    effect->transform()->SetPosition(worldPos);
    ReturnAfter(*effect, poolOf, kEffectSeconds);
    return effect;
}

}  // namespace zumzum
