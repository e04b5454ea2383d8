// The older single-sheet tables: rows in `m_sheet1`, looked up in their one sheet without a miss line.
#include <gtest/gtest.h>

#include "data/tables/LoadedTable.h"
#include "data/tables/TableAssetError.h"
#include "data/tables/format/TableAssetFormat.h"
#include "support/LogCapture.h"

namespace zumzum {
namespace {

// Loads a small record class through LoadedTable from text built in memory, so the single-sheet
// layout is tested without a shipped table. SingleSheetText puts the layout's header before the
// given rows, and Serving turns the result into the fetch function from which the table gets its
// text. The tests then look at lookups, at the header and at text of the wrong layout.
class OldRecordInfo;

class OldRecord {
  public:
    // The record class is only declared at this point; the vector accepts that as long as the
    // class is complete before the vector is used.
    std::vector<OldRecordInfo> m_sheet1;
};

class OldRecordInfo {
  public:
    static constexpr std::string_view kTableName = "PropInfo";

    int m_Id{};
    std::string m_name{};

    static const TableFields<OldRecordInfo>& Fields() {
        static const TableFields<OldRecordInfo> fields = {
            {"m_Id", &OldRecordInfo::m_Id, ""},
            {"m_name", &OldRecordInfo::m_name, ""},
        };
        return fields;
    }
};

using Table = LoadedTable<OldRecordInfo, OldRecord>;

std::string SingleSheetText(const std::string& body) {
    std::string text;
    for (const auto& line : TableAssetFormat::Header(OldRecordInfo::kTableName, TableLayout::SingleSheet))
        text += line + "\n";
    return text + body;
}

Table::Fetch Serving(std::string text) {
    // The text is captured by value because the function outlives this call. The requested name is
    // ignored.
    return [text](std::string_view) { return std::optional<std::string>(text); };
}

TEST(SingleSheetTable, RowsComeFromTheOneListAndAMissWritesNothing) {
    Table table(
        Serving(SingleSheetText("   - m_Id: 4\n     m_name: a\n   - m_Id: 2\n     m_name: b\n"
                                "   - m_Id: 4\n     m_name: c\n")));
    // Logging is switched on around the lookups, so that an empty capture means something, and off
    // again afterwards because the flag is shared by the whole program.
    MyDebug::isLog = true;
    test::LogCapture log;
    EXPECT_EQ(table.GetInfoById(4)->m_name, "c") << "a later row with the same id wins";
    EXPECT_EQ(table.GetInfoById(9), nullptr);
    MyDebug::isLog = false;
    EXPECT_TRUE(log.lines.empty());
    ASSERT_EQ(table.ListDic().size(), 2u) << "the placeholder, then the one sheet";
    EXPECT_EQ(table.GetAllInfo(1).size(), 2u);
    // The ids 4, 2, 4 leave two rows, and the later row 4 takes the place of the first one instead
    // of moving to the end.
    EXPECT_EQ(table.GetAllInfo(1)[0]->m_name, "c");
}

TEST(SingleSheetTable, TheHeaderNamesTheSingleListField) {
    const auto header = TableAssetFormat::Header("PropInfo", TableLayout::SingleSheet);
    EXPECT_EQ(header.back(), "  m_sheet1: ");
    EXPECT_EQ(TableAssetFormat::Header("PropInfo").back(), "  table: ");
}

TEST(SingleSheetTable, TextOfTheOtherLayoutIsRefused) {
    const StoredField fields[] = {{"m_Id", TableFieldKind::Int}};
    EXPECT_THROW(TableAssetParser::Parse(SingleSheetText("  - list:\n   - m_Id: 1\n"), "PropInfo", fields,
                                         TableLayout::SingleSheet),
                 TableAssetError);
    EXPECT_THROW(TableAssetParser::Parse(SingleSheetText("   - m_Id: 1\n"), "PropInfo", fields),
                 TableAssetError)
        << "a table of sheets expects its own field line";

    test::LogCapture log;
    Table table(Serving(SingleSheetText("  - list:\n")));
    // A failed load does not throw out of the table: the lookup gives null, isReslove stays false
    // and the reason goes to the log.
    EXPECT_EQ(table.GetInfoById(1), nullptr);
    EXPECT_FALSE(table.isReslove());
    EXPECT_TRUE(log.Contains("Table PropInfo could not be loaded: line 16: expected a record"))
        << log.lines.size();
}

}  // namespace
}  // namespace zumzum
