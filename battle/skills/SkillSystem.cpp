/*
 * Turns a taken skill id into a stored skill whose effect runs at once, and keeps the sums and
 * turn events that effects leave behind. The stored ids also steer later offers: each offer query
 * builds a new SkillOffer from the skill table, those ids and the balls held at that moment.
 * AddRound drives the registered events, and Clear empties all three containers together.
 */
#include "battle/skills/SkillSystem.h"

#include <string>

#include "SkillConfigInfo.gen.h"
#include "battle/balls/BallSystem.h"
#include "battle/skills/SkillFactory.h"
#include "battle/skills/SkillOffer.h"
#include "battle/skills/SkillTexts.h"
#include "foundation/core/MyDebug.h"

namespace zumzum {

void SkillSystem::AddSkill(int id) {
    // Logged before the lookup, so an id without a row appears in the log although nothing is
    // added.
    MyDebug::LogCyan(std::string(SkillTexts::kSkillAdded) + std::to_string(id));
    const SkillConfigInfo* row = SkillConfigInfo::GetInfoById(id);
    if (row == nullptr) return;
    std::unique_ptr<SkillBase> skill =
        SkillFactory::CreateSkill(id, static_cast<SkillTypeEnum>(row->m_Type), row->m_Params);
    if (!skill) return;
    // Stored before its effect runs, so SkillIDs already includes it during DoEffect. The
    // reference is to the skill itself, not to the vector's slot, so it stays valid if the vector
    // grows meanwhile.
    SkillBase& taken = *_skills.emplace_back(std::move(skill));
    taken.DoEffect();
}

std::vector<int> SkillSystem::SkillIDs() const {
    std::vector<int> ids;
    ids.reserve(_skills.size());
    for (const auto& skill : _skills)
        ids.push_back(skill->ID());
    return ids;
}

void SkillSystem::AddRound() {
    // An event must not register another event or call Clear from inside this loop, as changing
    // the vector would invalidate the iteration.
    for (const auto& turnEvent : _turnEvents)
        turnEvent->AddRound();
}

void SkillSystem::AddTurnEvent(std::unique_ptr<TurnEventBase> turnEvent) {
    if (turnEvent) _turnEvents.push_back(std::move(turnEvent));
}

void SkillSystem::ModifyGlobalAttribute(GlobalAttributeField field, float value) {
    // A field's first use creates it at 0, and values add up: 0.25 and then 0.5 gives 0.75.
    _globalAttributes[field] += value;
}

float SkillSystem::GetGlobalAttribute(GlobalAttributeField field) const {
    // Uses find because [] would insert the missing field, which a const method cannot do.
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
            // Water damage reads the field named for ice.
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

SkillOffer SkillSystem::CurrentOffer() const {
    const int normalBalls = static_cast<int>(BallSystem::Instance()->NormalBalls().size());
    return SkillOffer(SkillConfigInfo::GetAllInfo(1), SkillIDs(), normalBalls);
}

std::vector<int> SkillSystem::GetCanRandomSkillList() const {
    return CurrentOffer().Eligible();
}

SkillConfigInfo* SkillSystem::GetCanRandomSkill(const std::vector<SkillConfigInfo*>& showList) const {
    return CurrentOffer().Draw(showList);
}

std::vector<SkillConfigInfo*> SkillSystem::GetCanRandomSkills(int count) const {
    // One offer serves the whole pick, so all its draws share the same eligible rows.
    return CurrentOffer().Draw(count);
}

// Only this system's own records go; what effects already changed elsewhere, such as ball
// attributes, is not undone here.
void SkillSystem::Clear() {
    _skills.clear();
    _turnEvents.clear();
    _globalAttributes.clear();
}

}  // namespace zumzum
