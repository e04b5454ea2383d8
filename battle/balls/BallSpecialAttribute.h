#pragma once
// The stage's ball abilities that skills raise: per attribute group and per damage type, each a sum of
// additions that reads 0 until something is added.
#include <map>
#include <string_view>

#include "battle/skills/DamageType.h"

namespace zumzum {

class BallSpecialAttribute {
  public:
    enum class Field {
        DamageMultiply = 1,
        BombRangeIncrease = 2,
        ChainRangeIncrease = 3,
        CopyChanceIncrease = 4,
        BuffChanceIncrease = 5,
        ComboMultiply = 6,
        LightRangeIncrease = 7,
    };

    void ModifyAttribute(int groupID, Field field, float value);
    /// The group's field; 0 when never written (the group is created empty on first read).
    float GetAttribute(int groupID, Field field);
    void ModifyAddAttribute(DamageType damageType, Field field, float value);
    float GetAddAttribute(DamageType damageType, Field field);
    /// Empties every group and every damage type's fields; the keys stay.
    void ClearAll();

  private:
    std::map<int, std::map<Field, float>> _attributes;
    std::map<DamageType, std::map<Field, float>> _addAttributes;
};

std::string_view ToString(BallSpecialAttribute::Field field);

}  // namespace zumzum
