#include "battle/skills/SkillSystem.h"

namespace zumzum {

void SkillSystem::ModifyGlobalAttribute(GlobalAttributeField field, float value) {
    _globalAttributes[field] += value;
}

float SkillSystem::GetGlobalAttribute(GlobalAttributeField field) const {
    auto it = _globalAttributes.find(field);
    return it == _globalAttributes.end() ? 0.0f : it->second;
}

float SkillSystem::GetGlobalDamageTypeAttribute(DamageType damageType) const {
    return GetGlobalAttribute(DamageTypeField(damageType));
}

GlobalAttributeField SkillSystem::DamageTypeField(DamageType damageType) {
    switch (damageType) {
        case DamageType::Fire:
            return GlobalAttributeField::FireDamageMultiply;
        case DamageType::Water:
            return GlobalAttributeField::IceDamageMultiply;
        case DamageType::Thunder:
            return GlobalAttributeField::ThunderDamageMultiply;
        case DamageType::Shock:
            return GlobalAttributeField::ShockDamageMultiply;
        case DamageType::Light:
            return GlobalAttributeField::LightDamageMultiply;
        default:
            return GlobalAttributeField::None;
    }
}

void SkillSystem::Clear() {
    _globalAttributes.clear();
}

}  // namespace zumzum
