// The global attributes the skills raise and the pieces read.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"

namespace zumzum::test {
namespace {

// Checks how SkillSystem maps a damage type to the global field that raises it, and how amounts
// stored in such a field add up and are cleared. Reading by damage type goes through the same
// mapping, so an amount stored under the fire field comes back for fire damage.
class SkillSystemTest : public BattleTest {};

TEST_F(SkillSystemTest, EachDamageTypeReadsItsGlobalField) {
    using F = GlobalAttributeField;
    // Common, Copy, Bomb and Elasticity have no field of their own and share None.
    const struct {
        DamageType type;
        F field;
    } cases[] = {{DamageType::Common, F::None},
                 {DamageType::Fire, F::FireDamageMultiply},
                 {DamageType::Water, F::IceDamageMultiply},
                 {DamageType::Thunder, F::ThunderDamageMultiply},
                 {DamageType::Copy, F::None},
                 {DamageType::Shock, F::ShockDamageMultiply},
                 {DamageType::Light, F::LightDamageMultiply},
                 {DamageType::Bomb, F::None},
                 {DamageType::Elasticity, F::None}};
    SkillSystem* skills = SkillSystem::Instance();
    for (const auto& c : cases)
        EXPECT_EQ(SkillSystem::DamageTypeField(c.type), c.field) << static_cast<int>(c.type);
    // Has to come before the first change, since it checks the value of a field that was never
    // written.
    EXPECT_EQ(skills->GetGlobalDamageTypeAttribute(DamageType::Fire), 0.0f) << "nothing stored reads 0";
    skills->ModifyGlobalAttribute(F::FireDamageMultiply, 0.2f);
    skills->ModifyGlobalAttribute(F::FireDamageMultiply, 0.3f);
    EXPECT_FLOAT_EQ(skills->GetGlobalDamageTypeAttribute(DamageType::Fire), 0.5f) << "additions sum";
    skills->Clear();
    EXPECT_EQ(skills->GetGlobalAttribute(F::FireDamageMultiply), 0.0f);
}

}  // namespace
}  // namespace zumzum::test
