#pragma once
// The battle's skill service: the skills taken in this battle, the turn events they registered, the global
// attributes they raised, and which skills may be offered at a pick.
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/skills/DamageType.h"
#include "battle/skills/GlobalAttributeField.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/TurnEventBase.h"
#include "foundation/core/Singleton.h"

namespace zumzum {

class SkillConfigInfo;
class SkillOffer;

class SkillSystem : public Singleton<SkillSystem> {
  public:
    static constexpr std::string_view kFullTypeName = "GameCore.SkillSystem";

    SkillSystem() = default;
    // Owns its entries; a copy made by instancing starts empty.
    SkillSystem(const SkillSystem&) = delete;

    /// Takes the skill of row id and applies its effect at once; an id without a row, or a row the factory
    /// refuses, adds nothing.
    void AddSkill(int id);
    /// The taken skills' ids, in the order taken.
    std::vector<int> SkillIDs() const;
    /// At each player turn start: advances every turn event, in the order registered.
    void AddRound();
    /// Appends the event; null is not added.
    void AddTurnEvent(std::unique_ptr<TurnEventBase> turnEvent);
    int TurnEventCount() const { return static_cast<int>(_turnEvents.size()); }

    /// Adds value to the field's sum.
    void ModifyGlobalAttribute(GlobalAttributeField field, float value);
    /// The field's sum; 0 when nothing was added.
    float GetGlobalAttribute(GlobalAttributeField field) const;
    /// The global attribute that multiplies damage of that type (None, normally 0, for the others).
    float GetGlobalDamageTypeAttribute(DamageType damageType) const;
    /// The field that multiplies damage of that type.
    static GlobalAttributeField DamageTypeField(DamageType damageType);

    /// Ids of the skill table's rows that may be offered now, in table order.
    std::vector<int> GetCanRandomSkillList() const;
    /// A uniformly drawn offerable row not in showList; null when every offerable row is already shown.
    SkillConfigInfo* GetCanRandomSkill(const std::vector<SkillConfigInfo*>& showList) const;
    /// Up to count different offerable rows for one pick; fewer when fewer are offerable.
    std::vector<SkillConfigInfo*> GetCanRandomSkills(int count) const;

    /// Forgets taken skills, turn events and global attributes; at battle start and when the battle scene
    /// is left.
    void Clear();

  private:
    SkillOffer CurrentOffer() const;

    std::vector<std::unique_ptr<SkillBase>> _skills;
    std::vector<std::unique_ptr<TurnEventBase>> _turnEvents;
    std::map<GlobalAttributeField, float> _globalAttributes;
};

}  // namespace zumzum
