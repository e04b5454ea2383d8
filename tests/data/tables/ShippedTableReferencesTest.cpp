// Ids that one shipped table names in another resolve, and the parameter lists hold what their kinds read.
#include <gtest/gtest.h>

#include <map>

#include "ShippedTables.h"
#include "foundation/utils/TextConversions.h"
#include "foundation/utils/ValueLists.h"

namespace zumzum::test {
namespace {

// The two utility areas used here, without the whole facade.
using Lists = ValueLists<UtilFlavor::Commonfun>;
using Texts = TextConversions<UtilFlavor::Commonfun>;

// Walks sheet 1 of one table after another and looks up the ids its rows name in other tables,
// through HasRow when only existence matters and through GetInfoBySheetId when the found row is
// inspected as well. The tests share nothing but the data objects the fixture installs once for
// the suite, so they may run in any order. SCOPED_TRACE adds the row id to failures inside a loop.
// ASSERT guards pointers and indexes that are used further down, and it ends the whole test, so
// later rows then go unchecked.
TEST_F(ShippedTablesTest, StagesNameExistingMonstersAwardsAndDrops) {
    for (const auto* stage : LevelConfigInfo::GetAllInfo(1)) {
        SCOPED_TRACE(stage->m_Id);
        EXPECT_FALSE(stage->m_showMonster.empty());
        for (int monster : stage->m_showMonster)
            EXPECT_TRUE(HasRow<MonsterConfigInfo>(monster)) << monster;
        for (int award : stage->m_AwardKey1)
            EXPECT_TRUE(HasRow<AwardInfo>(award)) << award;
        // A drop of key k is a random level-1 item of quality (k mod 100) - 1.
        for (int key : stage->m_AwardKey) {
            // The hundreds of the key play no part here: key 102 gives 102 % 100 - 1 = 1, and key
            // 199 gives 98.
            const int quality = key % 100 - 1;
            const auto rows = EquipInfo::GetAllInfo(1);
            EXPECT_TRUE(
                std::any_of(rows.begin(), rows.end(),
                            [&](const EquipInfo* r) { return r->m_Lv == 1 && r->m_Quality == quality; }))
                << "no level-1 item of quality " << quality << " for drop key " << key;
        }
        // The size is tested before the entries, so the indexes stay in range. One entry passes as
        // it is; two must rise strictly, so {2, 4} passes and {4, 4} fails.
        EXPECT_TRUE(stage->m_MaxScroll.size() == 1 ||
                    (stage->m_MaxScroll.size() == 2 && stage->m_MaxScroll[0] < stage->m_MaxScroll[1]))
            << "a budget, or a range from a up to b";
        EXPECT_FALSE(stage->m_AwardNum.empty());
        EXPECT_FALSE(stage->m_diamondAwardNum.empty());
    }
}

TEST_F(ShippedTablesTest, BoxesNameExistingStagesAndAwards) {
    // The number of stages serves as the highest stage id. That holds only while LevelConfig ids
    // count from 1 without gaps, which NumberedTablesCountFromOneInRowOrder checks.
    const auto stages = LevelConfigInfo::GetAllInfo(1).size();
    for (const auto* box : BoxInfo::GetAllInfo(1)) {
        EXPECT_GE(box->m_Level, 1) << box->m_Id;
        EXPECT_LE(box->m_Level, static_cast<int>(stages)) << box->m_Id;
        for (int award : box->m_AwardKey)
            EXPECT_TRUE(HasRow<AwardInfo>(award)) << box->m_Id << " " << award;
    }
}

TEST_F(ShippedTablesTest, EquipmentRowsNameExistingBaseQualitySkillAndCombineRows) {
    for (const auto* item : EquipInfo::GetAllInfo(1)) {
        SCOPED_TRACE(item->m_Id);
        const EquipBaseInfo* base = EquipBaseInfo::GetInfoBySheetId(1, item->m_EquipId);
        ASSERT_NE(base, nullptr);
        EXPECT_GE(base->m_Type, 1);
        EXPECT_LE(base->m_Type, 6);
        const EquipQualityInfo* quality = EquipQualityInfo::GetInfoBySheetId(1, item->m_Quality);
        ASSERT_NE(quality, nullptr);
        for (int skill : item->m_QualitySkill)
            EXPECT_TRUE(HasRow<EquipSkillInfo>(skill)) << skill;
        for (int skill : item->m_QualitySkillNotice)
            EXPECT_TRUE(HasRow<EquipSkillInfo>(skill)) << skill;
        // A combinable quality has exactly [rule, material quality]; its result keeps the item and the level.
        const bool combinable = quality->m_Combine.size() == 2;
        // A quality that cannot be combined must give no result id, that is 0 or below. The
        // continue also keeps the checks below from reading m_Combine[1] of a list that lacks it.
        if (!combinable) {
            EXPECT_LE(item->m_CompId, 0);
            continue;
        }
        EXPECT_TRUE(quality->m_CombineCount == 2 || quality->m_CombineCount == 3);
        EXPECT_TRUE(HasRow<EquipQualityInfo>(quality->m_Combine[1]));
        const EquipInfo* result = EquipInfo::GetInfoBySheetId(1, item->m_CompId);
        ASSERT_NE(result, nullptr) << item->m_CompId;
        EXPECT_EQ(result->m_EquipId, item->m_EquipId);
        EXPECT_EQ(result->m_Lv, item->m_Lv);
        // The strict rise means that following m_CompId can never come back to an earlier row.
        EXPECT_GT(result->m_Quality, item->m_Quality);
    }
    // The opposite direction of the range check above: that one keeps types within 1 to 6, this
    // one makes sure none of the six is left without a base item.
    for (int type = 1; type <= 6; ++type) {
        const auto bases = EquipBaseInfo::GetAllInfo(1);
        EXPECT_TRUE(std::any_of(bases.begin(), bases.end(), [&](const auto* b) { return b->m_Type == type; }))
            << "no base item of type " << type;
    }
}

TEST_F(ShippedTablesTest, TalentsNameExistingEffectKinds) {
    for (const auto* talent : TalentInfo::GetAllInfo(1)) {
        EXPECT_TRUE(HasRow<Talent2Info>(talent->m_Type)) << talent->m_Id;
        // A value of 0 or below stands for no second effect kind, so there is nothing to look up.
        if (talent->m_Type2 > 0) {
            EXPECT_TRUE(HasRow<Talent3Info>(talent->m_Type2)) << talent->m_Id;
        }
    }
}

TEST_F(ShippedTablesTest, MonstersUseTheirTemplatesAndNameExistingPieces) {
    // The set is closed: a monster row with a template name not listed here fails, so a new
    // template has to be added here too.
    const std::set<std::string> templates = {"monster_1",    "monster_1001",  "monster_1002", "monster_1003",
                                             "monster_1004", "monster_10041", "monster_1005", "monster_1006",
                                             "monster_1007", "monster_1008",  "monster_2001", "monster_2002",
                                             "monster_9001", "monster_9002",  "monster_1009", "monster_1010",
                                             "monster_1011", "monster_2003",  "monster_2004"};
    for (const auto* monster : MonsterConfigInfo::GetAllInfo(1)) {
        SCOPED_TRACE(monster->m_Id);
        EXPECT_TRUE(templates.contains(monster->m_stampletName)) << monster->m_stampletName;
        // The ids are stored as one text, so "1001,1002" becomes two separate lookups.
        for (const auto& id : Lists::SplitFromStringList(monster->m_deathEventArgs, ","))
            EXPECT_TRUE(HasRow<MonsterConfigInfo>(Texts::ConvertInt(id))) << id;
        if (monster->m_isBoss == 1) {
            const auto size = Lists::SplitFromStringList(monster->m_sizeType, "x");
            // Both pieces are indexed below, so a size such as "3" must stop here; "3x2" splits
            // into "3" and "2".
            ASSERT_EQ(size.size(), 2u) << "a boss's size reads as width x height";
            EXPECT_GE(Texts::ConvertInt(size[0]), 1);
            EXPECT_GE(Texts::ConvertInt(size[1]), 1);
        }
    }
}

TEST_F(ShippedTablesTest, BallsSkillsAndBuffsNameExistingRowsWithEveryParameter) {
    // The smallest number of parameters for each component type. Longer lists pass, because the
    // comparison below is "at least".
    const std::map<std::string, std::size_t> componentParameters = {
        {"CollideDamage", 2},       {"CollideDamageBomb", 3},   {"CollideDamageChain", 4},
        {"CollideDamageLaser", 3},  {"CollideDamageBounce", 4}, {"CollideAddBuff", 2},
        {"CollideCopyRandomly", 4}, {"MoveDirectly", 1},        {"MoveReflectively", 1}};
    for (const auto* component : BallComponentDataInfo::GetAllInfo(1)) {
        SCOPED_TRACE(component->m_Id);
        const auto parameters = componentParameters.find(component->m_Type);
        // A type missing from the map has to stop the test, since the next line reads the entry
        // the iterator points to.
        ASSERT_NE(parameters, componentParameters.end()) << component->m_Type;
        EXPECT_GE(component->m_Params.size(), parameters->second);
        if (component->m_Type == "CollideAddBuff") {
            EXPECT_TRUE(HasRow<BuffDataInfo>(static_cast<int>(component->m_Params[0])));
        }
        if (component->m_Type == "CollideCopyRandomly") {
            EXPECT_TRUE(HasRow<BallDataInfo>(static_cast<int>(component->m_Params[0])));
        }
    }
    for (const auto* ball : BallDataInfo::GetAllInfo(1))
        for (int component : ball->m_Components)
            EXPECT_TRUE(HasRow<BallComponentDataInfo>(component)) << ball->m_Id << " " << component;

    // The same kind of minimum, keyed by the numeric skill type: type 5 needs at least four
    // parameters, type 6 only one.
    const std::map<int, std::size_t> skillParameters = {{1, 2}, {2, 3}, {3, 3}, {4, 2}, {5, 4}, {6, 1}};
    for (const auto* skill : SkillConfigInfo::GetAllInfo(1)) {
        SCOPED_TRACE(skill->m_Id);
        const auto parameters = skillParameters.find(skill->m_Type);
        ASSERT_NE(parameters, skillParameters.end()) << skill->m_Type;
        EXPECT_GE(skill->m_Params.size(), parameters->second);
        if (skill->m_Type == 1) {
            EXPECT_TRUE(HasRow<BallDataInfo>(static_cast<int>(skill->m_Params[0])));
        }
        // Type 2 names a ball in each of its first two parameters, where type 1 names one in the
        // first only.
        if (skill->m_Type == 2) {
            EXPECT_TRUE(HasRow<BallDataInfo>(static_cast<int>(skill->m_Params[0])));
            EXPECT_TRUE(HasRow<BallDataInfo>(static_cast<int>(skill->m_Params[1])));
        }
        for (int condition : skill->m_showConditionList)
            if (condition != 0) {
                // A condition of 0 is an unused slot and names no skill, so only other values are
                // looked up.
                EXPECT_TRUE(HasRow<SkillConfigInfo>(condition)) << condition;
            }
    }
    for (const auto* buff : BuffDataInfo::GetAllInfo(1)) {
        EXPECT_TRUE(buff->m_Type == "BuffDamage" || buff->m_Type == "BuffStatus") << buff->m_Id;
        EXPECT_GE(buff->m_maxLimit, 1) << buff->m_Id;
        // Only BuffDamage needs a parameter; a BuffStatus row may leave the list empty.
        if (buff->m_Type == "BuffDamage") {
            EXPECT_FALSE(buff->m_Params.empty()) << buff->m_Id;
        }
    }
}

}  // namespace
}  // namespace zumzum::test
