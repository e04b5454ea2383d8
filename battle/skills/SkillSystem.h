#pragma once
// The battle's skill service. For now it holds the global attributes the skills raise and the board pieces
// read; the skills themselves, turn events and the skill offer are not built yet.
#include <map>
#include <string_view>

#include "battle/skills/DamageType.h"
#include "battle/skills/GlobalAttributeField.h"
#include "foundation/core/Singleton.h"

namespace zumzum {

class SkillSystem : public Singleton<SkillSystem> {
  public:
    static constexpr std::string_view kFullTypeName = "GameCore.SkillSystem";

    /// Adds value to the field's sum.
    void ModifyGlobalAttribute(GlobalAttributeField field, float value);
    /// The field's sum; 0 when nothing was added.
    float GetGlobalAttribute(GlobalAttributeField field) const;
    /// The global attribute that multiplies damage of that type (None, normally 0, for the others).
    float GetGlobalDamageTypeAttribute(DamageType damageType) const;
    /// The field that multiplies damage of that type.
    static GlobalAttributeField DamageTypeField(DamageType damageType);
    /// Forgets the global attributes; at battle start and when the battle scene is left. Does not yet empty
    /// taken skills or turn events, which are not built.
    void Clear();

  private:
    std::map<GlobalAttributeField, float> _globalAttributes;
};

}  // namespace zumzum
