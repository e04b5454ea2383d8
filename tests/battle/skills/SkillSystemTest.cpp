// The global attributes the pieces read, and the turn's combo count.
#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleFixture.h"
#include "battle/skills/ComboSystem.h"

namespace zumzum::test {
namespace {

class SkillSystemTest : public BattleTest {};

TEST_F(SkillSystemTest, EachDamageTypeReadsItsGlobalField) {
    using F = GlobalAttributeField;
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
    EXPECT_EQ(skills->GetGlobalDamageTypeAttribute(DamageType::Fire), 0.0f) << "nothing stored reads 0";
    skills->ModifyGlobalAttribute(F::FireDamageMultiply, 0.2f);
    skills->ModifyGlobalAttribute(F::FireDamageMultiply, 0.3f);
    EXPECT_FLOAT_EQ(skills->GetGlobalDamageTypeAttribute(DamageType::Fire), 0.5f) << "additions sum";
    skills->Clear();
    EXPECT_EQ(skills->GetGlobalAttribute(F::FireDamageMultiply), 0.0f);
}

TEST_F(SkillSystemTest, EveryHitPostsTheTurnsComboTotal) {
    std::vector<int> posted;
    GEM::instance()->AddEvent(GameEventEnum::ComboUpdate, engine::Callback<void(int)>::FromLambda(
                                                              [&](int total) { posted.push_back(total); }));
    ComboSystem* combo = ComboSystem::Instance();
    for (int hit = 0; hit < 4; ++hit)
        combo->AddCombo(1);
    combo->AddCombo(3);
    EXPECT_EQ(posted, (std::vector<int>{1, 2, 3, 4, 7}));
    combo->ResetCombo();
    EXPECT_EQ(combo->ComboCount(), 0);
}

}  // namespace
}  // namespace zumzum::test
