// Workbook -> generator -> data-object text -> the table family, through the committed generated classes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "FixtureTableBook.h"
#include "FixtureTableInfo.gen.h"
#include "data/tables/TableAssetReader.h"
#include "data/tables/format/StringMD5.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "tools/tablegen/OutputFile.h"
#include "tools/tablegen/TableGenerator.h"
#include "tools/tablegen/XlsxReader.h"

namespace zumzum {
namespace {

// Binary mode keeps line endings as they are, so texts compare byte for byte. A file that cannot
// be opened gives an empty text.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class TableRoundTrip : public ::testing::Test {
  protected:
    // Runs the whole path before each test: the fixture workbook is saved, read back, generated
    // and written to "out". Each test has its own folder, so none sees another's files.
    void SetUp() override {
        test::FixtureTableBook().Save(m_dir / "FixtureTable.xlsx");
        test::LogCapture quiet;  // the blank float cells write their conversion lines
        for (const auto& file : TableGenerator::Table(
                 XlsxReader::OrvaneExcelToListMui(m_dir / "FixtureTable.xlsx"), "FixtureTable"))
            OutputFile::Write(m_dir / "out", file);
    }

    std::string Generated(const std::string& name) const { return ReadFile(m_dir / "out" / name); }

    test::TempDir m_dir;
};

// The other tests here compile against the committed classes, so they speak for the generator only
// while its output equals those files.
TEST_F(TableRoundTrip, GeneratedClassesAreTheCommittedOnes) {
    for (const char* name : {"FixtureTableInfo.gen.h", "FixtureTableInfo.gen.cpp"})
        EXPECT_EQ(Generated(name),
                  ReadFile(std::filesystem::path(ZUMZUM_SOURCE_DIR) / "tests/tools/tablegen" / name))
            << "The class text changed: save FixtureTableBook() as a workbook and run zumzum-tablegen on it "
               "with the table name FixtureTable into tests/tools/tablegen.";
    EXPECT_NE(Generated("FixtureTableInfo.gen.h.meta").find("guid: " + StringMD5("FixtureTable")),
              std::string::npos);
    // No temporary file may be left beside the finished asset.
    EXPECT_FALSE(std::filesystem::exists(m_dir / "out" / "FixtureTable.asset.tmp"));
}

TEST_F(TableRoundTrip, EveryColumnComesBackAsWritten) {
    const auto data = TableAssetReader<FixtureTableInfo, FixtureTable>::Read(Generated("FixtureTable.asset"));
    // These sizes are asserted because the indexing below would otherwise run past the end.
    ASSERT_EQ(data->table.size(), 3u);
    ASSERT_EQ(data->table[0].list.size(), 3u);
    const FixtureTableInfo& full = data->table[0].list[0];
    EXPECT_EQ(full.m_Id, 1);
    EXPECT_EQ(full.m_Name, "剑: [sharp]");
    EXPECT_EQ(full.m_Rate, 1.5f);
    EXPECT_TRUE(full.m_Open);
    EXPECT_EQ(full.m_Pos, engine::Vector2(1, 2));
    // The cell is "1,,3": its empty middle piece is written empty and reads back as 0.
    EXPECT_EQ(full.m_Offset, engine::Vector3(1, 0, 3));
    EXPECT_EQ(full.m_Tint, (Vector4{1, 2, 3, 4}));
    EXPECT_EQ(full.m_Ids, (std::vector<int>{1, 1000, -1}));
    EXPECT_EQ(full.m_Scales, (std::vector<float>{0.5f, 2}));
    EXPECT_EQ(full.m_Tags, (std::vector<std::string>{"a", "b,c"}));
    EXPECT_EQ(full.m_Flags, (std::vector<bool>{true, false, true}));
    // Three numbers fill one and a half pairs, and the missing y becomes 0.
    EXPECT_EQ(full.m_Path, (std::vector<engine::Vector2>{{1, 2}, {3, 0}}));
    EXPECT_TRUE(full.m_Points.empty());
    EXPECT_EQ(full.m_Corners, (std::vector<Vector4>{{1, 2, 3, 4}, {5, 6, 7, 8}}));

    const FixtureTableInfo& blank = data->table[0].list[1];
    EXPECT_EQ(blank.m_Id, 2);
    EXPECT_EQ(blank.m_Name, "");
    EXPECT_FALSE(blank.m_Open);
    EXPECT_EQ(blank.m_Tint, Vector4{});
    EXPECT_TRUE(blank.m_Ids.empty() && blank.m_Scales.empty() && blank.m_Tags.empty() &&
                blank.m_Flags.empty());

    // Reading keeps both rows with the id 1; choosing between them is left to the lookups.
    const FixtureTableInfo& repeated = data->table[0].list[2];
    // A cell holding one blank is a list with one piece, unlike an empty cell, which is an empty
    // list.
    EXPECT_EQ(repeated.m_Tags, std::vector<std::string>{" "});
    EXPECT_EQ(repeated.m_Points, (std::vector<engine::Vector3>{{7, 8, 9}}));
    EXPECT_TRUE(data->table[2].list.empty());
}

TEST_F(TableRoundTrip, LookupsFollowTheSheetsOfTheWorkbook) {
    const std::string asset = Generated("FixtureTable.asset");
    // The loader ignores the name it is asked for and returns the asset text. It refers to asset,
    // which is declared first and so outlives the table.
    LoadedTable<FixtureTableInfo, FixtureTable> table([&](std::string_view) { return asset; });
    EXPECT_EQ(table.GetInfoById(1)->m_Name, "剑2") << "the later row with a repeated id wins";
    std::vector<int> ids;
    // Sheets are numbered from 1 here: 1 is Weapons and 3 is Empty.
    for (const auto* row : table.GetAllInfo(1))
        ids.push_back(row->m_Id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2})) << "and keeps the place where the id first appeared";
    EXPECT_EQ(table.GetInfoById(2)->m_Name, "") << "the first sheet holding the id answers";
    // Naming the sheet reaches the row of Shields that the lookup by id alone passes over.
    EXPECT_EQ(table.GetInfoBySheetId(2, 2)->m_Name, "盾");
    EXPECT_EQ(table.ListDic().size(), 4u);
    EXPECT_TRUE(table.GetAllInfo(3).empty());
}

TEST_F(TableRoundTrip, CommentsSurviveEscapingAndCloneLeavesRunTimeFields) {
    const auto& fields = FixtureTableInfo::Fields();
    // One entry for each of the 14 columns; the hand-written m_useCount has none.
    ASSERT_EQ(fields.size(), 14u);
    EXPECT_EQ(fields[1].comment, test::kQuotedComment);
    EXPECT_EQ(fields[13].comment, "角 ends in \\");

    FixtureTableInfo row;
    row.m_Id = 4;
    row.m_Rate = 2.5f;
    row.m_Tags = {"x"};
    // Differs from the initial 3, so a clone that copied this field would show it.
    row.m_useCount = 9;
    FixtureTableInfo clone = FixtureTableInfo::Clone(row);
    EXPECT_EQ(clone.m_Id, 4);
    EXPECT_EQ(clone.m_Rate, 2.5f);
    EXPECT_EQ(clone.m_Tags, row.m_Tags);
    EXPECT_EQ(clone.m_useCount, 3) << "run-time fields start as constructed";
    // Changing the clone must not reach the row it came from, so the list has to be a copy of its
    // own.
    clone.m_Tags.push_back("y");
    clone.m_Id = 5;
    EXPECT_EQ(row.m_Id, 4);
    EXPECT_EQ(row.m_Tags.size(), 1u);
}

}  // namespace
}  // namespace zumzum
