// The 25 shipped tables through their record classes: lookups by id and sheet, the miss line, and Clone.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "ShippedTables.h"
#include "support/LogCapture.h"

namespace zumzum::test {
namespace {

// Clearing the switch in the destructor keeps it from leaking into later tests, even when an
// ASSERT_ returns early. It is set to false and not to its former value, so an inner guard would
// also switch off an outer one.
struct LoggerOn {
    LoggerOn() { MyDebug::isLog = true; }
    ~LoggerOn() { MyDebug::isLog = false; }
};

// Runs the same checks for whichever record class it is instantiated with; the id must name a real
// row of sheet 1. ASSERT_ macros need a void function and return from this function only.
template <class Info>
void ExpectLookups(int id) {
    Info* row = Info::GetInfoById(id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_Id, id);
    EXPECT_EQ(Info::GetInfoById(id), row) << "rows are shared";
    EXPECT_EQ(Info::GetInfoBySheetId(1, id), row);
    EXPECT_EQ(Info::GetInfoBySheetId(0, id), nullptr);
    EXPECT_EQ(Info::GetDic(1).Find(id), row);
    // The addresses are compared, so GetDic has to return a reference into the list; an equal copy
    // would fail here.
    EXPECT_EQ(&Info::GetDic(1), &Info::ListDic()[1]);
    const auto rows = Info::GetAllInfo(1);
    EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end());
    EXPECT_TRUE(Info::GetAllInfo(0).empty());

    // Derives an id that sheet 1 lacks by going one past its largest: ids 1, 2 and 3 give 4.
    // Starting at 0 keeps the result valid for an empty list too.
    int absent = 0;
    for (const Info* other : rows)
        absent = std::max(absent, other->m_Id + 1);
    // The switch goes on only after the successful lookups, and the capture starts with it, so the
    // lines counted below belong to the one failing lookup.
    LoggerOn logger;
    LogCapture log;
    EXPECT_EQ(Info::GetInfoById(absent), nullptr);
    // Decided at compile time from the record's data class: single-sheet data has to miss
    // silently, while the rest must write exactly one line.
    if constexpr (SingleSheetData<DataOf<Info>>) {
        EXPECT_TRUE(log.lines.empty()) << "the older tables miss without a line";
    } else {
        // The size is asserted first because reading lines[0] of an empty list would be undefined
        // behaviour.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].text, "<b><color=#00FFFF> " + std::string(Info::kTableName) +
                                         "    无法找到 id = " + std::to_string(absent) + "</color></b>");
    }
}

// The record type is hidden behind a std::function, since the parameters of one suite must share a
// single type.
struct CatalogueCase {
    std::string_view table;
    int id;
    std::function<void(int)> check;
};

// GoogleTest finds this by argument-dependent lookup and prints the table and id in a failure
// instead of the raw bytes of the struct.
void PrintTo(const CatalogueCase& c, std::ostream* out) {
    *out << c.table << " " << c.id;
}

template <class Info>
CatalogueCase Case(int id) {
    return {Info::kTableName, id, &ExpectLookups<Info>};
}

class ConfigTableCatalogue : public ShippedTablesTest, public ::testing::WithParamInterface<CatalogueCase> {};

TEST_P(ConfigTableCatalogue, LooksUpARealRowByIdAndSheetAndMissesWithItsLine) {
    GetParam().check(GetParam().id);
}

// A new table needs a case here with an id that exists in its sheet 1. The table name becomes part
// of the test name, so it has to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryTable, ConfigTableCatalogue,
    ::testing::Values(Case<AwardInfo>(1), Case<BallComponentDataInfo>(1), Case<BallDataInfo>(1),
                      Case<BoxInfo>(1), Case<BuffDataInfo>(1), Case<ChessInfoInfo>(1),
                      Case<DamageColorInfo>(1004), Case<EquipInfo>(101000001), Case<EquipBaseInfo>(101),
                      Case<EquipQualityInfo>(1), Case<EquipSkillInfo>(11), Case<GuideInfo>(1),
                      Case<LevelConfigInfo>(1), Case<MonsterConfigInfo>(1001), Case<PlayerExpConfigInfo>(1),
                      Case<PropInfoInfo>(1), Case<ScrollInfo>(1), Case<SkillConfigInfo>(1),
                      Case<SoundInfo>(3), Case<StageGuideInfo>(1), Case<TalentInfo>(1), Case<Talent2Info>(1),
                      Case<Talent3Info>(1), Case<TipsInfo>(1), Case<UnlockSystemInfo>(1)),
    [](const auto& info) { return std::string(info.param.table); });

// The literals repeat cells of the shipped tables, so an edit to one of these cells has to be made
// here as well.
TEST_F(ShippedTablesTest, RowsCarryTheirSourceCells) {
    const EquipInfo* item = EquipInfo::GetInfoById(101000001);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_NextId, 101000002);
    EXPECT_EQ(item->m_GainKey, (std::vector<std::string>{"ATK"}));
    EXPECT_EQ(item->m_ConsumeKey, (std::vector<std::string>{"Gold", "Scroll"}));
    EXPECT_EQ(item->m_QualitySkillNotice, (std::vector<int>{11, 12, 13, 14}));
    const SoundInfo* music = SoundInfo::GetInfoById(3);
    EXPECT_EQ(music->m_clip, "MenuMusic");
    EXPECT_TRUE(music->m_type && music->m_loop);
    EXPECT_EQ(GuideInfo::GetInfoById(1)->m_FingerPos, engine::Vector2(0, 80));
    EXPECT_FALSE(ChessInfoInfo::GetInfoById(3)->m_isMove);
    EXPECT_EQ(DamageColorInfo::GetInfoById(1004)->m_color, "<color=#4BE36E>{0}</color>");
}

// Every stored column of the clone equals the row's.
template <class Info>
void ExpectSameColumns(const Info& clone, const Info& row) {
    // Walks the column list and lets std::visit supply the right member pointer type. Run-time
    // fields are not in that list and need their own checks, as the next test does.
    for (const auto& field : Info::Fields())
        std::visit([&](auto member) { EXPECT_EQ(clone.*member, row.*member) << field.name; }, field.column);
}

TEST_F(ShippedTablesTest, AClonedItemIsIndependentOfItsRowAndStartsFresh) {
    EquipInfo* row = EquipInfo::GetInfoById(101000001);
    ASSERT_NE(row, nullptr);
    // These values differ from the fresh ones (0, false and 999), so a Clone that carried a
    // run-time field over would be noticed.
    row->CombineIndex = 2;
    row->isEquip = true;
    row->Skill19Cache = 4;

    EquipInfo clone = EquipInfo::Clone(*row);
    ExpectSameColumns(clone, *row);
    EXPECT_EQ(clone.CombineIndex, 0);
    EXPECT_FALSE(clone.isEquip);
    EXPECT_EQ(clone.Skill19Cache, 999) << "no skill 19";

    // Edits a number, a list element and a whole list, which shows that the clone owns its
    // vectors: the row still has 10 in the first gain and four notice entries.
    clone.m_Lv = 7;
    clone.m_GainValue[0] = 1;
    clone.m_QualitySkillNotice.clear();
    EXPECT_EQ(row->m_Lv, 1);
    EXPECT_EQ(row->m_GainValue[0], 10);
    EXPECT_EQ(row->m_QualitySkillNotice.size(), 4u);
    EXPECT_EQ(EquipInfo::GetInfoById(101000001), row);

    LevelConfigInfo* stage = LevelConfigInfo::GetInfoById(1);
    stage->MonsterConfigInfoListCache.push_back(MonsterConfigInfo::GetInfoById(1001));
    EXPECT_TRUE(LevelConfigInfo::Clone(*stage).MonsterConfigInfoListCache.empty());
    AwardInfo* gold = AwardInfo::GetInfoById(1);
    gold->Count = 50;
    EXPECT_EQ(AwardInfo::Clone(*gold).Count, 0);

    // The rows are shared with every later test of the process.
    row->CombineIndex = 0;
    row->isEquip = false;
    // The fresh value of this cache is 999 and not 0, as the clone showed above; a 0 left here
    // would read as a real value in later tests.
    row->Skill19Cache = 999;
    stage->MonsterConfigInfoListCache.clear();
    gold->Count = 0;
}

}  // namespace
}  // namespace zumzum::test
