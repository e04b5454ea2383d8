#pragma once
// Battle-wide damage multipliers raised by skills and kept by SkillSystem.

namespace zumzum {

enum class GlobalAttributeField {
    None = 0,
    BasicDamageMultiply = 1,
    FireDamageMultiply = 2,
    IceDamageMultiply = 3,
    ThunderDamageMultiply = 4,
    LightDamageMultiply = 5,
    ShockDamageMultiply = 6,
};

}  // namespace zumzum
