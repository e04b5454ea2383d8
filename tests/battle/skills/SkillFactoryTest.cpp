// The skill factory: every kind from its type and parameters (ids and counts round down, enum fields drop
// the fraction), the refused types and short lists, and AddSkill over the shipped rows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SkillConfigInfo.gen.h"
#include "battle/skills/SkillFactory.h"
#include "battle/skills/SkillFixture.h"
#include "support/LogCapture.h"

namespace zumzum::test {
namespace {

using Field = BallSpecialAttribute::Field;
using G = GlobalAttributeField;

// Builds skills from a type and a list of floats, applies them, and judges them by the state they
// leave behind: the held balls, the ball and global attributes, the attack and the number of turn
// events. The valid cases share one loop that resets that state, creates the skill, runs DoEffect
// and then calls the case's own check. Refused input is checked through the captured log instead.
// The last test goes through SkillSystem::AddSkill with a row of the shipped table.
class SkillFactoryTest : public SkillFixture {
  public:
    // Public because the case lambdas call it through a SkillFactoryTest reference, where
    // protected access from the derived test class would not compile.
    float AddAttribute(int damageType, Field field) {
        return system->SpecialAttribute().GetAddAttribute(static_cast<DamageType>(damageType), field);
    }
};

// Each case starts from one normal ball and stats of 100, so the expected values are changes from
// there. Exchanging up to 5 balls therefore swaps just the one that is held, and asking for a kind
// that is not held leaves the hand as it was.
TEST_F(SkillFactoryTest, EachTypeBuildsItsKindAndCutsItsParameters) {
    const struct {
        const char* name;
        SkillTypeEnum type;
        std::vector<float> params;
        std::function<void(SkillFactoryTest&)> check;
    } cases[] = {
        {"add balls, kind and count rounded down",
         SkillTypeEnum::AddBall,
         {2.9f, 2.9f},
         [](SkillFactoryTest& t) {
             // Both 2.9 values become 2, so two balls of kind 2 follow the starting ball of kind
             // 1.
             EXPECT_EQ(t.Hand(), (std::vector<int>{1, 2, 2}));
         }},
        {"exchange up to the count",
         SkillTypeEnum::ExchangeBall,
         {1, 3.5f, 5},
         [](SkillFactoryTest& t) { EXPECT_EQ(t.Hand(), (std::vector<int>{3})); }},
        {"exchange without a ball of the kind",
         SkillTypeEnum::ExchangeBall,
         {2, 3, 5},
         [](SkillFactoryTest& t) { EXPECT_EQ(t.Hand(), (std::vector<int>{1})); }},
        {"ball attribute per damage type",
         SkillTypeEnum::ModifyBallAttribute,
         {4.9f, 3.9f, 1.5f},
         [](SkillFactoryTest& t) { EXPECT_FLOAT_EQ(t.AddAttribute(4, Field::ChainRangeIncrease), 1.5f); }},
        {"a damage type below zero rounds down",
         SkillTypeEnum::ModifyBallAttribute,
         {-0.5f, 2, 1},
         [](SkillFactoryTest& t) {
             // Rounding down takes -0.5 to -1, where dropping the fraction would give 0; reading
             // both keys tells the two apart.
             EXPECT_FLOAT_EQ(t.AddAttribute(-1, Field::BombRangeIncrease), 1);
             EXPECT_EQ(t.AddAttribute(0, Field::BombRangeIncrease), 0);
         }},
        {"global attribute",
         SkillTypeEnum::ModifyGlobalAttribute,
         {2.9f, 0.25f},
         [](SkillFactoryTest& t) {
             // The field 2.9 loses its fraction and becomes 2, while the amount 0.25 is kept
             // whole.
             EXPECT_FLOAT_EQ(t.skills->GetGlobalAttribute(G::FireDamageMultiply), 0.25f);
         }},
        {"a global field below zero drops its fraction",
         SkillTypeEnum::ModifyGlobalAttribute,
         {-0.5f, 0.25f},
         [](SkillFactoryTest& t) { EXPECT_FLOAT_EQ(t.skills->GetGlobalAttribute(G::None), 0.25f); }},
        {"turn event, fired at once",
         SkillTypeEnum::AddTurnEvent,
         {1, 3, 2, 0.1f},
         [](SkillFactoryTest& t) {
             // The 0.1 is a share of the attack, so 100 becomes 110 within DoEffect, before any
             // turn has started.
             EXPECT_EQ(t.avatar->ATK(), 110);
             EXPECT_EQ(t.skills->TurnEventCount(), 1);
         }},
        {"a turn event of another type is none",
         SkillTypeEnum::AddTurnEvent,
         {2, 1, 2, 0.5f},
         [](SkillFactoryTest& t) {
             // The leading 2 is the event's type; the skill is still created, but no event is
             // stored and nothing fires.
             EXPECT_EQ(t.avatar->ATK(), 100);
             EXPECT_EQ(t.skills->TurnEventCount(), 0);
         }},
        {"combo event: no kind exists, nothing changes",
         SkillTypeEnum::AddComboEvent,
         {3},
         [](SkillFactoryTest& t) {
             EXPECT_EQ(t.Hand(), (std::vector<int>{1}));
             EXPECT_EQ(t.avatar->ATK(), 100);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The skill and ball systems outlive a case, so attributes, events, balls and the raised
        // attack have to be reset here, or one case's result would show up in the next.
        skills->Clear();
        system->Clear();
        system->AddBall(BallSystem::kNormalBall, 1);
        SetStats(100, 100, 100);
        std::unique_ptr<SkillBase> skill = SkillFactory::CreateSkill(42, c.type, c.params);
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->ID(), 42);
        skill->DoEffect();
        // The running test is itself a SkillFactoryTest, so the check sees the same balls, skills
        // and avatar that DoEffect just changed.
        c.check(*this);
    }
}

TEST_F(SkillFactoryTest, AnUnknownTypeOrAShortListLogsOneLineAndGivesNothing) {
    // Types 0 and 7 lie just outside the accepted 1 to 6. The other cases are each one parameter
    // short of what their type needs.
    const struct {
        int type;
        std::vector<float> params;
        const char* line;
    } cases[] = {
        {0, {1, 1}, "typeEnum out of range, actual value 0"},
        {7, {1, 1}, "typeEnum out of range, actual value 7"},
        {1, {1}, "needs 2 parameters, got 1"},
        {2, {1, 2}, "needs 3 parameters, got 2"},
        {6, {}, "needs 1 parameters, got 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // A new capture for each case keeps the count of one line free of the lines logged by
        // earlier cases.
        LogCapture log;
        EXPECT_EQ(SkillFactory::CreateSkill(9, static_cast<SkillTypeEnum>(c.type), c.params), nullptr);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].text.find(c.line), std::string::npos) << log.lines[0].text;
        EXPECT_NE(log.lines[0].text.find("skill 9"), std::string::npos) << log.lines[0].text;
    }
}

// Unlike the other types, a short list here does not make CreateSkill return null. The capture
// spans both creation and DoEffect, so the single line is the total for the two.
TEST_F(SkillFactoryTest, AShortTurnEventListIsTakenButGivesNoEvent) {
    LogCapture log;
    std::unique_ptr<SkillBase> skill = SkillFactory::CreateSkill(9, SkillTypeEnum::AddTurnEvent, {1, 3});
    ASSERT_NE(skill, nullptr);
    skill->DoEffect();
    EXPECT_EQ(skills->TurnEventCount(), 0);
    EXPECT_EQ(avatar->ATK(), 100);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].text.find("needs 4 parameters, got 2"), std::string::npos) << log.lines[0].text;
}

TEST_F(SkillFactoryTest, AddSkillTakesAShippedRowAndAppliesItAtOnce) {
    const SkillConfigInfo* global = nullptr;
    // Keeps the first row of this type; the test relies only on its id, field and amount, not on
    // which row it is.
    for (const SkillConfigInfo* row : SkillConfigInfo::GetAllInfo(1))
        if (row->m_Type == static_cast<int>(SkillTypeEnum::ModifyGlobalAttribute) && !global) global = row;
    ASSERT_NE(global, nullptr);
    // Goes through int to drop the fraction, the same way the factory reads a global field.
    const auto field = static_cast<G>(static_cast<int>(global->m_Params[0]));
    skills->AddSkill(global->m_Id);
    // Taking a skill twice lists its id twice and adds its amount twice, hence the factor of 2
    // below.
    skills->AddSkill(global->m_Id);
    EXPECT_EQ(skills->SkillIDs(), (std::vector<int>{global->m_Id, global->m_Id}));
    EXPECT_FLOAT_EQ(skills->GetGlobalAttribute(field), 2 * global->m_Params[1]);

    skills->AddSkill(999999);
    EXPECT_EQ(skills->SkillIDs().size(), 2u) << "an id without a row adds nothing";

    // Clear has to undo both the list of taken ids and the amounts those skills added.
    skills->Clear();
    EXPECT_TRUE(skills->SkillIDs().empty());
    EXPECT_EQ(skills->GetGlobalAttribute(field), 0.0f);
}

}  // namespace
}  // namespace zumzum::test
