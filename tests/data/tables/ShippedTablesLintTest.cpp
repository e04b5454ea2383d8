// The shipped configuration tables hold what the game asks of them: every table loads cleanly from its
// source, the rows the code names exist, parallel lists match and computed id chains hold.
#include <gtest/gtest.h>

#include "foundation/resources/ResourceInfo.h"

#include <functional>
#include <map>

#include "ShippedTables.h"
#include "data/tables/TableAssetReader.h"
#include "data/tables/format/TableFieldKind.h"
#include "foundation/resources/ResourceInfo.h"
#include "foundation/resources/ResourceType.h"
#include "foundation/utils/NumberText.h"
#include "foundation/utils/ValueLists.h"
#include "support/LogCapture.h"
#include "tools/tablegen/TableSourceFolder.h"

namespace zumzum::test {
namespace {

// The one utility area used here, without the whole facade.
using Lists = ValueLists<UtilFlavor::Commonfun>;

// Checks the content of the shipped tables at three levels. The typed tests run once for each
// record class in ShippedTableTypes and compare the loaded rows with the generated text and with
// the source cells. Other tests hold hand-written lists of row ids and flags against the tables,
// and the rest compare fields within a row or follow ids from row to row. Range, ExpectParallel
// and ExpectChainsEnd carry the loops those tests share. Deriving from ShippedTablesTest gives
// each typed suite the installed data objects before its first test.
template <class Info>
class ShippedTable : public ShippedTablesTest {};

// GoogleTest asks this class for the name of each type in the list, so a failing typed test shows
// its table name instead of a position number, which is why the index goes unused.
struct TableNames {
    template <class Info>
    static std::string GetName(int) {
        return std::string(Info::kTableName);
    }
};

TYPED_TEST_SUITE(ShippedTable, ShippedTableTypes, TableNames);

TYPED_TEST(ShippedTable, LoadsWithoutALogLineAndEveryIdOnce) {
    const auto text = GeneratedTables::Fetch(TypeParam::kTableName);
    ASSERT_TRUE(text) << "the build generated no data object";
    // A second, direct read of the same text that keeps repeated ids as separate rows. The loaded
    // table holds one row per id, so rows with the ids 4, 2 and 4 count three here and two there,
    // and the comparison at the end fails.
    const auto data = TableAssetReader<TypeParam, DataOf<TypeParam>>::Read(*text);

    // The capture has to exist before GetAllInfo, or a line written while the table loads would be
    // missed.
    LogCapture log;
    const auto rows = TypeParam::GetAllInfo(1);
    EXPECT_TRUE(TypeParam::isReslove());
    EXPECT_FALSE(rows.empty());
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().text;
    // Index 0 is a placeholder and the sheet follows at index 1, hence a size of two for one sheet
    // and the sheet number 1 in every lookup here.
    ASSERT_EQ(TypeParam::ListDic().size(), 2u) << "every shipped table has one sheet";
    // A data object keeps its rows either in m_sheet1 or in table[0].list. The branch must be
    // chosen at compile time, because the other member does not exist in the type.
    if constexpr (SingleSheetData<DataOf<TypeParam>>)
        EXPECT_EQ(rows.size(), data->m_sheet1.size()) << "an id repeats";
    else
        EXPECT_EQ(rows.size(), data->table[0].list.size()) << "an id repeats";
}

// The generator turns a cell that does not read as its type into 0 or false without a word; here it must
// read.
bool ReadsAs(TableFieldKind kind, const std::string& cell) {
    const auto isInt = [](const std::string& text) {
        return NumberText::ParseInteger<int32_t>(text).has_value();
    };
    const auto isFloat = [](const std::string& text) { return NumberText::ParseFloat(text).has_value(); };
    // Splits the cell at commas and applies one reader to every piece. A parts value of 0 accepts
    // any number of pieces; with 2, "1,2" passes and "1,2,3" fails. The readers arrive as plain
    // function pointers, so they must not capture anything, and the unary plus at the calls does
    // the conversion.
    const auto items = [&](bool (*reads)(const std::string&), std::size_t parts) {
        const auto pieces = Lists::SplitFromStringList(cell, ",");
        if (parts > 0 && pieces.size() != parts) return false;
        return std::all_of(pieces.begin(), pieces.end(), reads);
    };
    switch (kind) {
        case TableFieldKind::Int:
            return isInt(cell);
        case TableFieldKind::Float:
            return isFloat(cell);
        case TableFieldKind::Bool:
            // Only the two digits count as a flag, so a cell such as "true" fails.
            return cell == "0" || cell == "1";
        case TableFieldKind::Vector2:
            return items(+isFloat, 2);
        case TableFieldKind::ListInt:
            return items(+isInt, 0);
        case TableFieldKind::ListFloat:
            return items(+isFloat, 0);
        // The kinds not listed above accept any text.
        default:
            return true;
    }
}

TYPED_TEST(ShippedTable, EverySourceCellReadsAsItsType) {
    const auto book = TableSourceFolder::Read(std::filesystem::path(ZUMZUM_SOURCE_DIR) / "assets/tables" /
                                              std::string(TypeParam::kTableName));
    // The sheet is bound by reference on the next line, so an empty book must end the test here.
    ASSERT_FALSE(book.sheets.empty());
    const WorkbookSheet& first = book.sheets[0];
    for (const auto& sheet : book.sheets)
        for (std::size_t r = 3; r < sheet.rows.size(); ++r)
            for (std::size_t c = 0; c < first.rows[1].size(); ++c) {
                const auto kind = TableFieldKinds::FromTypeText(first.rows[2][c]);
                ASSERT_TRUE(kind) << first.rows[2][c];
                EXPECT_TRUE(ReadsAs(*kind, sheet.rows[r][c]))
                    << sheet.name << " line " << r + 1 << " " << first.rows[1][c] << ": \""
                    << sheet.rows[r][c] << "\"";
            }
}

// Both ends are included: Range(1, 3) is 1, 2, 3. A last id below the first gives an empty list,
// which is what Range(1, 0) compares with for a table without rows.
std::vector<int> Range(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

// Each HasRow instance belongs to another record class; std::function gives them one type, so a
// single loop can run through all tables.
struct RequiredRows {
    const char* table;
    std::function<bool(int)> has;
    std::vector<int> ids;
};

// The lists are a lower bound: further rows in a table do not matter, while removing a listed one
// fails. Gaps count too, as the sound list leaves out 9 and 18.
TEST_F(ShippedTablesTest, EveryRowTheCodeNamesExists) {
    const RequiredRows cases[] = {
        {"Sound", &HasRow<SoundInfo>, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 19}},
        {"Tips", &HasRow<TipsInfo>, Range(1, 14)},
        {"Award", &HasRow<AwardInfo>, Range(1, 11)},
        {"Scroll", &HasRow<ScrollInfo>, Range(1, 6)},
        {"Equip", &HasRow<EquipInfo>, {101000001}},
        {"DamageColor",
         &HasRow<DamageColorInfo>,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 1001, 1002, 1003, 1004, 1005, 1006}},
        {"BallData", &HasRow<BallDataInfo>, {1}},
        {"Guide", &HasRow<GuideInfo>, {1}},
        {"StageGuide", &HasRow<StageGuideInfo>, {1}},
        {"PlayerExpConfig", &HasRow<PlayerExpConfigInfo>, Range(1, 30)},
        {"LevelConfig", &HasRow<LevelConfigInfo>, Range(1, 20)},
        {"MonsterConfig",
         &HasRow<MonsterConfigInfo>,
         {1, 1001, 1002, 1003, 1004, 10041, 1005, 1006, 1007, 1008, 2001, 2002, 9001, 9002}},
        {"Talent2", &HasRow<Talent2Info>, Range(1, 13)},
        {"Talent3", &HasRow<Talent3Info>, Range(1, 11)},
    };
    for (const auto& c : cases)
        for (int id : c.ids)
            EXPECT_TRUE(c.has(id)) << c.table << " has no row " << id;
}

TEST_F(ShippedTablesTest, BothFeatureFlagsOpenAtSomePlayerLevel) {
    // The row id serves as the rank of the flag. A flag that appears twice keeps the id of its
    // later row.
    std::map<std::string, int> rankOf;
    for (const auto* row : UnlockSystemInfo::GetAllInfo(1))
        rankOf[row->m_Flag] = row->m_Id;
    // A flag can open if its rank does not exceed the highest m_unlockIndex of the player levels:
    // rank 2 needs some level with an index of 2 or more.
    int highest = 0;
    for (const auto* level : PlayerExpConfigInfo::GetAllInfo(1))
        highest = std::max(highest, level->m_unlockIndex);
    for (const char* flag : {"equip", "latent"}) {
        // This must come before rankOf[flag], which would insert a missing flag with rank 0 and
        // let the comparison pass.
        ASSERT_TRUE(rankOf.contains(flag)) << flag;
        EXPECT_LE(rankOf[flag], highest) << flag << " never opens";
    }
}

TEST_F(ShippedTablesTest, EachSoundClipHasOneRowAndMusicLoops) {
    // The clips are the sounds of the shipped resource index.
    ASSERT_NE(ResourceInfo::GetId("UI_Gray"), nullptr) << "the shipped index resolves";
    std::set<std::string> clips;
    for (const auto& [id, row] : ResourceInfo::ListDic)
        if (ResourceTypeOfText(row->type) == ResourceType::AudioClip) clips.insert(id);
    ASSERT_EQ(clips.size(), 108u);
    // A multiset, because repeats matter: a clip used by two rows counts 2, an unused one 0, and
    // the loop at the end accepts only 1. A plain set would hide the repeats.
    std::multiset<std::string> used;
    for (const auto* row : SoundInfo::GetAllInfo(1)) {
        used.insert(row->m_clip);
        EXPECT_TRUE(clips.contains(row->m_clip)) << row->m_Id << " plays the unknown clip " << row->m_clip;
        EXPECT_GT(row->m_Volume, 0) << row->m_Id;
        EXPECT_LE(row->m_Volume, 1) << row->m_Id;
        // A true m_type marks music, which has to loop. For other sounds the overlap count matters
        // instead, and it must allow at least one.
        if (row->m_type)
            EXPECT_TRUE(row->m_loop) << row->m_Id << " is music that plays once";
        else
            EXPECT_GE(row->m_overlapCount, 1) << row->m_Id << " would never play";
    }
    for (const auto& clip : clips)
        EXPECT_EQ(used.count(clip), 1u) << clip;
    EXPECT_TRUE(SoundInfo::GetInfoById(3)->m_type) << "the home screen's music";
}

// Every pair of lists read position by position has equal lengths on every row.
template <class Info, class Sizes>
void ExpectParallel(const char* what, Sizes sizes) {
    for (const Info* row : Info::GetAllInfo(1)) {
        // The callback returns the two list lengths of a row, so each caller picks its own pair of
        // fields and this loop stays the same for every table.
        const auto [first, second] = sizes(*row);
        EXPECT_EQ(first, second) << Info::kTableName << " " << row->m_Id << ": " << what;
    }
}

TEST_F(ShippedTablesTest, ParallelListsHaveEqualLengths) {
    using Sizes = std::pair<std::size_t, std::size_t>;
    ExpectParallel<PlayerExpConfigInfo>("awards", [](const auto& r) {
        return Sizes{r.m_AwardKey.size(), r.m_AwardCount.size()};
    });
    ExpectParallel<BoxInfo>("awards", [](const auto& r) {
        return Sizes{r.m_AwardKey.size(), r.m_AwardCount.size()};
    });
    // Position i of one list belongs to position i of the other: keys {102, 103} with weights {80,
    // 20} give key 103 the weight 20. LevelConfig has four such pairs, checked one by one so that
    // a failure names the pair.
    ExpectParallel<LevelConfigInfo>("drop keys", [](const auto& r) {
        return Sizes{r.m_AwardKey.size(), r.m_AwardWeight.size()};
    });
    ExpectParallel<LevelConfigInfo>("drop numbers", [](const auto& r) {
        return Sizes{r.m_AwardNum.size(), r.m_AwardCount.size()};
    });
    ExpectParallel<LevelConfigInfo>("diamond budgets", [](const auto& r) {
        return Sizes{r.m_diamondAwardNum.size(), r.m_diamondAwardCount.size()};
    });
    ExpectParallel<LevelConfigInfo>("preview awards", [](const auto& r) {
        return Sizes{r.m_AwardKey1.size(), r.m_AwardCount1.size()};
    });
    ExpectParallel<EquipInfo>("gains", [](const auto& r) {
        return Sizes{r.m_GainKey.size(), r.m_GainValue.size()};
    });
    ExpectParallel<EquipInfo>("costs", [](const auto& r) {
        return Sizes{r.m_ConsumeKey.size(), r.m_ConsumeValue.size()};
    });
    ExpectParallel<SkillConfigInfo>("conditions", [](const auto& r) {
        return Sizes{r.m_showConditionList.size(), r.m_showConditionCountList.size()};
    });
}

TEST_F(ShippedTablesTest, NumberedTablesCountFromOneInRowOrder) {
    const struct {
        const char* table;
        std::vector<int> ids;
    } cases[] = {
        {"PlayerExpConfig",
         SheetIds<PlayerExpConfigInfo>()},             // the highest level is the one without a next row
        {"LevelConfig", SheetIds<LevelConfigInfo>()},  // stage numbers
        {"StageGuide", SheetIds<StageGuideInfo>()},    // the step numbered like the row count is the last
        {"Talent", SheetIds<TalentInfo>()},            // first-track purchase order
        {"Box", SheetIds<BoxInfo>()},
        {"Scroll", SheetIds<ScrollInfo>()},  // one kind per equipment type
        {"Award", SheetIds<AwardInfo>()},    // the award kinds
    };
    // Compares the order as well as the values: the ids 1, 2, 4 fail against 1, 2, 3, and so do 2,
    // 1, 3.
    for (const auto& c : cases)
        EXPECT_EQ(c.ids, Range(1, static_cast<int>(c.ids.size()))) << c.table;

    // Only talents with a second effect kind are numbered here. If talents 3 and 6 are the first
    // two of them, their m_RId must be 1 and 2; the others must hold 0.
    std::vector<int> secondTrack;
    for (const auto* row : TalentInfo::GetAllInfo(1)) {
        if (row->m_Type2 > 0)
            secondTrack.push_back(row->m_RId);
        else
            EXPECT_EQ(row->m_RId, 0) << "talent " << row->m_Id << " has no second-track talent";
    }
    EXPECT_EQ(secondTrack, Range(1, static_cast<int>(secondTrack.size()))) << "second-track purchase order";
}

TEST_F(ShippedTablesTest, EquipmentLevelsAreContiguousChains) {
    for (const auto* row : EquipInfo::GetAllInfo(1)) {
        SCOPED_TRACE(row->m_Id);
        ASSERT_GE(row->m_Lv, 1);
        ASSERT_LE(row->m_Lv, row->m_MaxLv);
        // The level-1 row of an item is found by arithmetic (break-down, refunds).
        const EquipInfo* first = EquipInfo::GetInfoBySheetId(1, row->m_Id - row->m_Lv + 1);
        // An id of 101000005 at level 5 leads to 101000005 - 5 + 1 = 101000001. The comparisons
        // below then prove that the row found belongs to the same item, quality and level limit,
        // and not to a neighbouring chain.
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->m_Lv, 1);
        EXPECT_EQ(first->m_EquipId, row->m_EquipId);
        EXPECT_EQ(first->m_Quality, row->m_Quality);
        EXPECT_EQ(first->m_MaxLv, row->m_MaxLv);
        if (row->m_Lv < row->m_MaxLv) {
            // Below the top level the next row must be the very next id, which keeps the
            // subtraction above valid for each step of the chain.
            EXPECT_EQ(row->m_NextId, row->m_Id + 1);
            EXPECT_FALSE(row->m_ConsumeKey.empty()) << "an upgrade must cost something";
        } else {
            // The top level has no successor, marked by an id of 0 or below.
            EXPECT_LE(row->m_NextId, 0);
        }
    }
}

// Follows `next` from every row until it names no row; a row seen twice on one walk is a cycle.
template <class Info, class Next>
void ExpectChainsEnd(Next next) {
    for (const Info* start : Info::GetAllInfo(1)) {
        // The set starts afresh for each starting row, so two chains may join; only a row met
        // twice on the same walk fails.
        std::set<int> seen;
        // The walk ends when the next id has no row. On a cycle that never happens, so the ASSERT
        // is also what leaves the loop; it returns from this helper only, and the caller goes on
        // with its next chain.
        for (const Info* row = start; row; row = Info::GetInfoBySheetId(1, next(*row)))
            ASSERT_TRUE(seen.insert(row->m_Id).second)
                << Info::kTableName << ": the chain from " << start->m_Id << " comes back to " << row->m_Id;
    }
}

// Equipment is walked twice because its rows carry two independent links, one to the next level
// and one to the combine result.
TEST_F(ShippedTablesTest, NextIdChainsEndWithoutCycles) {
    ExpectChainsEnd<GuideInfo>([](const GuideInfo& r) { return r.m_nexdId; });
    ExpectChainsEnd<EquipInfo>([](const EquipInfo& r) { return r.m_NextId; });
    ExpectChainsEnd<EquipInfo>([](const EquipInfo& r) { return r.m_CompId; });

    // Bounded, so that a cycle fails above instead of walking for ever here.
    const std::size_t rows = GuideInfo::GetAllInfo(1).size();
    std::size_t steps = 0;
    for (const GuideInfo* step = GuideInfo::GetInfoBySheetId(1, 1); step && steps <= rows;
         step = GuideInfo::GetInfoBySheetId(1, step->m_nexdId))
        ++steps;
    // With 5 rows, a chain that skips a step counts fewer than 5 and a cycle stops at 6, so only a
    // complete walk gives equality.
    EXPECT_EQ(steps, rows) << "the home tutorial from step 1 passes every step once";
}

}  // namespace
}  // namespace zumzum::test
