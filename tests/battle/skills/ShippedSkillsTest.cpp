// The shipped skill rows: every row builds, every kind with an effect is offered, no pick changes nothing,
// and the offer always has three skills for the pick's three reels while the upgrades unlock in turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "SkillConfigInfo.gen.h"
#include "battle/balls/BallSpecialAttribute.h"
#include "battle/skills/SkillFactory.h"
#include "battle/skills/SkillOffer.h"
#include "battle/skills/SkillTypeEnum.h"
#include "support/GeneratedTables.h"
#include "support/LogCapture.h"

namespace zumzum::test {
namespace {

using Field = BallSpecialAttribute::Field;

class ShippedSkillsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { GeneratedTables::Install(); }
    static std::vector<SkillConfigInfo*> Rows() { return SkillConfigInfo::GetAllInfo(1); }
    /// The battle starts with one normal ball.
    static constexpr int kStartBalls = 1;
};

TEST_F(ShippedSkillsTest, EveryRowBuildsAndEveryKindWithAnEffectIsShipped) {
    ASSERT_FALSE(Rows().empty());
    std::set<int> types;
    LogCapture log;
    for (const SkillConfigInfo* row : Rows()) {
        EXPECT_NE(
            SkillFactory::CreateSkill(row->m_Id, static_cast<SkillTypeEnum>(row->m_Type), row->m_Params),
            nullptr)
            << row->m_Id;
        types.insert(row->m_Type);
    }
    EXPECT_TRUE(log.lines.empty());
    // Combo events have no kind, so a combo-event skill would be a pick that changes nothing.
    EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST_F(ShippedSkillsTest, EveryPickChangesSomething) {
    // The ball abilities a ball component reads, by the damage type it deals (bomb, chain, copy, the buffs'
    // fire, water and shock, laser); the damage and combo fields are read per attribute group instead.
    const std::set<std::pair<int, Field>> read = {
        {8, Field::BombRangeIncrease},  {4, Field::ChainRangeIncrease}, {5, Field::CopyChanceIncrease},
        {2, Field::BuffChanceIncrease}, {3, Field::BuffChanceIncrease}, {6, Field::BuffChanceIncrease},
        {7, Field::LightRangeIncrease}};
    for (const SkillConfigInfo* row : Rows()) {
        SCOPED_TRACE(row->m_Id);
        const std::vector<float>& p = row->m_Params;
        switch (static_cast<SkillTypeEnum>(row->m_Type)) {
            case SkillTypeEnum::AddBall:
            case SkillTypeEnum::ExchangeBall:
                EXPECT_GE(p.back(), 1) << "a count of balls";
                break;
            case SkillTypeEnum::ModifyBallAttribute:
                EXPECT_TRUE(read.count({static_cast<int>(p[0]), static_cast<Field>(static_cast<int>(p[1]))}));
                EXPECT_GT(p[2], 0);
                break;
            case SkillTypeEnum::ModifyGlobalAttribute:
                EXPECT_GE(p[0], 1);
                EXPECT_LE(p[0], 6);
                EXPECT_GT(p[1], 0);
                break;
            case SkillTypeEnum::AddTurnEvent:
                ASSERT_EQ(p.size(), 4u);
                EXPECT_EQ(p[0], 1) << "only global-attribute turn events exist";
                EXPECT_GE(p[1], 1) << "a period of whole turns";
                EXPECT_TRUE(p[2] == 1 || p[2] == 2) << "health limit or attack";
                EXPECT_GT(p[3], 0);
                break;
            case SkillTypeEnum::AddComboEvent:
                ADD_FAILURE() << "no combo event exists";
                break;
        }
    }
}

TEST_F(ShippedSkillsTest, ThreeSkillsAreAlwaysOfferedAndEveryRowCanBeReached) {
    const std::vector<SkillConfigInfo*> rows = Rows();
    EXPECT_GE(SkillOffer(rows, {}, kStartBalls).Eligible().size(), 3u) << "the first pick";

    // Taking every row as often as it is offered, with balls enough for any row: every row is offered at
    // some point, and the endless rows keep three on offer with the starting ball alone.
    std::vector<int> taken;
    std::set<int> seen;
    for (bool progress = true; progress;) {
        progress = false;
        for (int id : SkillOffer(rows, taken, 99).Eligible()) {
            seen.insert(id);
            if (std::count(taken.begin(), taken.end(), id) < 5) {
                taken.push_back(id);
                progress = true;
            }
        }
    }
    for (const SkillConfigInfo* row : rows)
        EXPECT_TRUE(seen.count(row->m_Id)) << "skill " << row->m_Id << " is never offered";
    EXPECT_GE(SkillOffer(rows, taken, kStartBalls).Eligible().size(), 3u) << "after many picks";
}

TEST_F(ShippedSkillsTest, UpgradesFollowTheirBaseSkill) {
    // A row that names another skill is offered only once that skill was taken.
    const std::vector<SkillConfigInfo*> rows = Rows();
    for (const SkillConfigInfo* row : rows) {
        const auto& conditions = row->m_showConditionList;
        for (std::size_t j = 0; j < conditions.size(); ++j) {
            if (conditions[j] == 0 || conditions[j] == row->m_Id) continue;
            SCOPED_TRACE(row->m_Id);
            EXPECT_GE(row->m_showConditionCountList[j], 1);
            const std::vector<int> before = SkillOffer(rows, {}, 99).Eligible();
            EXPECT_EQ(std::find(before.begin(), before.end(), row->m_Id), before.end());
            const std::vector<int> after =
                SkillOffer(rows, std::vector<int>(row->m_showConditionCountList[j], conditions[j]), 99)
                    .Eligible();
            EXPECT_NE(std::find(after.begin(), after.end(), row->m_Id), after.end());
        }
    }
}

}  // namespace
}  // namespace zumzum::test
