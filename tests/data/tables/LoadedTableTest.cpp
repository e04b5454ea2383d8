/*
 * Tests LoadedTable directly on texts built by FamilyAssetText, without the shared table source.
 * Every test makes its own CountingSource and Table, so rows and fetch counts never carry over.
 * The first lookup fetches the text by table name and fills one dictionary per sheet after an
 * empty placeholder; later lookups read those dictionaries. What the tests do share is the log
 * switch, which SwitchGuard sets and then clears.
 */
#include "data/tables/LoadedTable.h"

#include <gtest/gtest.h>

#include "FamilyRecord.h"
#include "support/LogCapture.h"

namespace zumzum {
namespace {

using test::FamilyRecord;
using test::FamilyRecordInfo;
using Table = LoadedTable<FamilyRecordInfo, FamilyRecord>;

// Serves one text and counts how often the table asks for it.
struct CountingSource {
    // Passing nullopt stands for a table whose data object does not exist.
    explicit CountingSource(std::optional<std::string> served) : text(std::move(served)) {}

    std::optional<std::string> text;
    int fetches = 0;
    std::string lastId;

    Table::Fetch Fetch() {
        // The function holds a pointer to this object, so the source has to outlive the table and
        // stay where it is. The tests declare the source first, which makes it the last to be
        // destroyed.
        return [this](std::string_view id) {
            ++fetches;
            lastId = id;
            return text;
        };
    }
};

// Keeps the order of the rows, so comparing the result checks the sequence as well as the content.
std::vector<int> Ids(const std::vector<FamilyRecordInfo*>& rows) {
    std::vector<int> ids;
    for (const auto* row : rows)
        ids.push_back(row->m_Id);
    return ids;
}

// Clears the switch on every way out of the scope, including an early return from an ASSERT_.
struct SwitchGuard {
    explicit SwitchGuard(bool on) { MyDebug::isLog = on; }
    ~SwitchGuard() { MyDebug::isLog = false; }
};

TEST(LoadedTable, ALaterRowWithTheSameIdWinsAndKeepsTheFirstPlace) {
    // Id 7 comes twice. The second row replaces the content but keeps the place of the first, so
    // the order is 7, 3 and the count is 2, not 3.
    CountingSource source(test::FamilyAssetText({{{7, "first"}, {3, "other"}, {7, "second"}}}));
    Table table(source.Fetch());
    EXPECT_EQ(table.GetInfoById(7)->m_Name, "second");
    EXPECT_EQ(Ids(table.GetAllInfo(1)), (std::vector<int>{7, 3}));
    EXPECT_EQ(table.GetDic(1).Count(), 2u);
}

TEST(LoadedTable, TheSameIdInTwoSheetsIsFoundInTheFirstUnlessTheSheetIsNamed) {
    // A lookup by id alone goes through the sheets in order and stops at the first hit: 5 comes
    // from sheet one, while 6 is reached only in sheet two. Naming a sheet limits the search to
    // it.
    CountingSource source(test::FamilyAssetText({{{5, "sheet one"}}, {{5, "sheet two"}, {6, "only two"}}}));
    Table table(source.Fetch());
    EXPECT_EQ(table.GetInfoById(5)->m_Name, "sheet one");
    EXPECT_EQ(table.GetInfoBySheetId(2, 5)->m_Name, "sheet two");
    EXPECT_EQ(table.GetInfoById(6)->m_Name, "only two");
    EXPECT_EQ(table.GetInfoBySheetId(1, 6), nullptr);
}

TEST(LoadedTable, SheetZeroIsTheEmptyPlaceholder) {
    // The third sheet has no rows but still gets its dictionary, which gives 1 + 3 = 4 entries and
    // keeps sheet numbers equal to list indexes.
    CountingSource source(test::FamilyAssetText({{{1, "a"}}, {{2, "b"}}, {}}));
    Table table(source.Fetch());
    EXPECT_TRUE(table.GetAllInfo(0).empty());
    EXPECT_EQ(table.GetInfoBySheetId(0, 1), nullptr);
    EXPECT_EQ(table.GetDic(0).Count(), 0u);
    ASSERT_EQ(table.ListDic().size(), 4u) << "placeholder, then one dictionary per sheet";
    EXPECT_TRUE(table.GetAllInfo(3).empty());
}

TEST(LoadedTable, RowsAreSharedAndListsBelongToTheCaller) {
    CountingSource source(test::FamilyAssetText({{{1, "a"}, {2, "b"}}}));
    Table table(source.Fetch());
    FamilyRecordInfo* row = table.GetInfoById(1);
    row->m_seen = 4;
    EXPECT_EQ(table.GetInfoById(1), row);
    EXPECT_EQ(table.GetInfoById(1)->m_seen, 4);

    auto first = table.GetAllInfo(1);
    const auto second = table.GetAllInfo(1);
    // Empties only the caller's vector; the other list and the table keep both rows, although the
    // row objects themselves are shared.
    first.clear();
    EXPECT_EQ(Ids(second), (std::vector<int>{1, 2}));
    EXPECT_EQ(Ids(table.GetAllInfo(1)), (std::vector<int>{1, 2}));
    EXPECT_EQ(&table.GetDic(1), &table.ListDic()[1]) << "the live dictionary, not a copy";
}

TEST(LoadedTable, CloneCopiesTheColumnsOnly) {
    CountingSource source(test::FamilyAssetText({{{1, "a"}}}));
    Table table(source.Fetch());
    FamilyRecordInfo* row = table.GetInfoById(1);
    // FamilyAssetText leaves m_Values empty, so it is filled here; otherwise the comparison with
    // the clone would only match empty with empty.
    row->m_Values = {1, 2};
    row->m_seen = 8;
    FamilyRecordInfo clone = FamilyRecordInfo::Clone(*row);
    EXPECT_NE(&clone, row);
    EXPECT_EQ(clone.m_Name, "a");
    EXPECT_EQ(clone.m_Values, row->m_Values);
    EXPECT_EQ(clone.m_seen, 0);
    clone.m_Name = "changed";
    clone.m_Values.push_back(3);
    EXPECT_EQ(table.GetInfoById(1)->m_Name, "a");
    EXPECT_EQ(table.GetInfoById(1)->m_Values.size(), 2u);
}

TEST(LoadedTable, AMissWritesTheCyanLineOnlyWhileTheLoggerIsOn) {
    CountingSource source(test::FamilyAssetText({{{1, "a"}}}));
    Table table(source.Fetch());
    {
        SwitchGuard on(true);
        test::LogCapture log;
        // Two misses but one line: the lookup by id reports, and the lookup in a named sheet stays
        // silent.
        EXPECT_EQ(table.GetInfoById(7), nullptr);
        EXPECT_EQ(table.GetInfoBySheetId(1, 7), nullptr);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].text, "<b><color=#00FFFF> Equip    无法找到 id = 7</color></b>");
    }
    SwitchGuard off(false);
    test::LogCapture log;
    EXPECT_EQ(table.GetInfoById(-3), nullptr);
    EXPECT_TRUE(log.lines.empty());
}

TEST(LoadedTable, LoadsOnceOnTheFirstLookupByTheTableName) {
    CountingSource source(test::FamilyAssetText({{{1, "a"}}}));
    Table table(source.Fetch());
    EXPECT_FALSE(table.isReslove());
    // Neither isReslove() nor ListDic() triggers a load, so an empty list here means not loaded
    // yet and not a table without sheets.
    EXPECT_TRUE(table.ListDic().empty());
    EXPECT_EQ(source.fetches, 0);
    table.GetDic(1);
    table.GetInfoById(1);
    table.GetAllInfo(1);
    EXPECT_EQ(source.fetches, 1);
    EXPECT_EQ(source.lastId, "Equip");
    EXPECT_TRUE(table.isReslove());
}

TEST(LoadedTable, ASheetBeyondTheTableIsRefusedWithALine) {
    CountingSource source(test::FamilyAssetText({{{1, "a"}}}));
    Table table(source.Fetch());
    // Loads the table before the capture starts, so the three lines counted below are one for each
    // refused sheet: 2, -1 and 9.
    table.GetDic(1);
    test::LogCapture log;
    EXPECT_TRUE(table.GetAllInfo(2).empty());
    EXPECT_EQ(table.GetInfoBySheetId(-1, 1), nullptr);
    EXPECT_EQ(table.GetDic(9).Count(), 0u);
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0].text, "Table Equip has no sheet 2");
}

TEST(LoadedTable, AFailedLoadIsReportedOnceAndKeepsNothing) {
    std::string wrongGuid = test::FamilyAssetText({{{1, "a"}}});
    const std::string guidLine = "guid: ";
    // Overwrites the 32 digits in place, so the line keeps its form and only the comparison of the
    // guid can fail.
    wrongGuid.replace(wrongGuid.find(guidLine) + guidLine.size(), 32, std::string(32, '0'));
    // The line numbers follow from the layout: the header takes 15 lines and a sheet with one row
    // takes four, its list line and three cells. A line added after one sheet is therefore 15 + 4
    // + 1 = 20, and after two sheets it is 24.
    const struct {
        const char* what;
        std::optional<std::string> text;
        std::string reason;
    } cases[] = {
        {"no data object", std::nullopt, "there is no data object Equip"},
        {"another class's guid", wrongGuid,
         "line 12: the script guid is not that of Equip: \"  m_Script: {fileID: 11500000, guid: "
         "00000000000000000000000000000000, type: 3}\""},
        {"a broken later sheet", test::FamilyAssetText({{{1, "a"}}, {{2, "b"}}}) + "   - m_Id: x\n",
         "line 24: m_Id: not a whole number: \"x\""},
        {"a foreign line", test::FamilyAssetText({{{1, "a"}}}) + "junk\n", "line 20: expected a sheet line"},
    };
    for (const auto& c : cases) {
        CountingSource source(c.text);
        Table table(source.Fetch());
        test::LogCapture log;
        EXPECT_EQ(table.GetInfoById(1), nullptr) << c.what;
        // In the last two cases the first sheet is well formed and is dropped all the same: a
        // table loads as a whole or not at all.
        EXPECT_TRUE(table.GetAllInfo(1).empty()) << c.what;
        EXPECT_EQ(table.GetDic(0).Count(), 0u) << c.what;
        // Three lookups, one fetch: a failed load is not tried again, and so its error line is not
        // repeated either.
        EXPECT_EQ(source.fetches, 1) << c.what;
        EXPECT_FALSE(table.isReslove()) << c.what;
        EXPECT_TRUE(table.ListDic().empty()) << c.what;
        ASSERT_EQ(log.lines.size(), 1u) << c.what;
        EXPECT_EQ(log.lines[0].level, engine::LogLevel::Error);
        EXPECT_EQ(log.lines[0].text, "Table Equip could not be loaded: " + c.reason) << c.what;
    }
}

}  // namespace
}  // namespace zumzum
