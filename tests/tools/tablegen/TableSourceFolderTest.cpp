/*
 * Reads folders of CSV files through TableSourceFolder::Read and checks the Workbook that comes
 * back or the TableGenError thrown instead. The tests fill a scratch folder of their own with
 * WriteFiles and then read the folder as a whole, so file names count as much as contents. One
 * test covers accepted input: sheet order, sheet names and cell text. The parameterised suite
 * takes one faulty folder per case and looks for part of the error text, and the last test covers
 * paths and entries of the wrong kind.
 */
#include "tools/tablegen/TableSourceFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>

#include "support/ReadableName.h"
#include "support/ScratchFolder.h"
#include "tools/tablegen/TableGenError.h"

namespace zumzum {
namespace {

using Files = std::map<std::string, std::string>;

// Binary mode keeps the bytes as given; on Windows, text mode would turn each \n into \r\n and
// blur the line break cases. Each temporary stream closes at the end of its statement, so the text
// is on disk before Read opens the file.
void WriteFiles(const std::filesystem::path& folder, const Files& files) {
    for (const auto& [name, text] : files)
        std::ofstream(folder / name, std::ios::binary) << text;
}

const std::string kHead = "id,name\nm_Id,m_Name\nint,string\n";

// As text, "10_Late.csv" sorts before "1_First.csv", because '0' comes before '_'. The expected
// order First, Second, Late therefore holds only if the prefixes are compared as numbers: 1, 2,
// 10.
TEST(TableSourceFolder, SheetsFollowTheirNumbersAndRowsTheirLines) {
    test::ScratchFolder folder;
    WriteFiles(folder.Path(), {
                                  {"10_Late.csv", kHead + "3,c\n"},
                                  {"2_Second.csv", kHead + "2,\"b, with a comma\"\n"},
                                  {"1_First.csv",
                                   "\xEF\xBB\xBF"
                                   "id,name\r\nm_Id,m_Name\r\nint,string\r\n1,  a \r\n"},
                                  {".1_First.csv.swp", "editor scratch"},
                              });
    const Workbook book = TableSourceFolder::Read(folder.Path());
    // Four files were written; the one whose name starts with a dot is passed over, neither read
    // as a sheet nor refused.
    ASSERT_EQ(book.sheets.size(), 3u);
    EXPECT_EQ(book.sheets[0].name, "First");
    EXPECT_EQ(book.sheets[1].name, "Second");
    EXPECT_EQ(book.sheets[2].name, "Late");
    EXPECT_EQ(book.sheets[0].rows, (std::vector<WorkbookRow>{
                                       {"id", "name"}, {"m_Id", "m_Name"}, {"int", "string"}, {"1", "  a "}}))
        << "byte-order mark and carriage returns dropped, blanks kept";
    // Index 3 is the first record, after the three head rows. The quoted comma stays inside one
    // cell and the quotes are gone.
    EXPECT_EQ(book.sheets[1].rows[3], (WorkbookRow{"2", "b, with a comma"}));
    EXPECT_EQ(book.sheets[2].rows.size(), 4u) << "the last line's line break ends no further row";
}

struct Refusal {
    const char* what;
    Files files;
    std::string message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Refusal. Without it a failing case would be printed as raw bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.what;
}

class TableSourceFolderRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(TableSourceFolderRefusals, NameTheFileAndWhy) {
    test::ScratchFolder folder;
    WriteFiles(folder.Path(), GetParam().files);
    try {
        TableSourceFolder::Read(folder.Path());
        // Reached only when Read returns, since a refusal leaves the try block by exception.
        ADD_FAILURE() << "read";
    } catch (const TableGenError& error) {
        // The expected text may stand anywhere in the message, so a case can pin just the part
        // that matters to it.
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableSourceFolderRefusals,
    ::testing::Values(
        Refusal{"no sheet file", {}, "holds no sheet file"},
        Refusal{"no number", {{"Sheet1.csv", kHead}}, "holds \"Sheet1.csv\", which is not a sheet file"},
        Refusal{"number 0", {{"0_Sheet1.csv", kHead}}, "which is not a sheet file"},
        Refusal{"leading zero", {{"01_Sheet1.csv", kHead}}, "which is not a sheet file"},
        Refusal{"other extension", {{"1_Sheet1.txt", kHead}}, "which is not a sheet file"},
        Refusal{"blank in the sheet name", {{"1_Sheet 1.csv", kHead}}, "which is not a sheet file"},
        Refusal{"sheet name too long", {{"1_" + std::string(32, 'a') + ".csv", kHead}}, "not a sheet file"},
        Refusal{"number used twice", {{"1_A.csv", kHead}, {"1_B.csv", kHead}}, "two sheet files numbered 1"},
        Refusal{"no type line",
                {{"1_A.csv", "id,name\nm_Id,m_Name\n"}},
                "1_A.csv needs its comment, name and type lines"},
        Refusal{"a field too many",
                {{"1_A.csv", kHead + "1,a,b\n"}},
                "1_A.csv line 4 has 3 fields, the name line 2"},
        Refusal{"a field too few",
                {{"1_A.csv", "id\nm_Id,m_Name\nint,string\n"}},
                "1_A.csv line 1 has 1 fields, the name line 2"},
        Refusal{"blank record", {{"1_A.csv", kHead + "1,a\n,\n2,b\n"}}, "1_A.csv line 5 is blank"},
        Refusal{"empty line between records",
                {{"1_A.csv", kHead + "1,a\n\n2,b\n"}},
                "1_A.csv line 5 has 1 fields"},
        Refusal{"quotes around a plain field",
                {{"1_A.csv", kHead + "1,\"a\"\n"}},
                "1_A.csv line 4 is not in plain form"},
        Refusal{
            "a quote inside a cell", {{"1_A.csv", kHead + "1,say \"hi\"\n"}}, "line 4 is not in plain form"},
        Refusal{"a last cell ending in a quote", {{"1_A.csv", kHead + "1,ab\"\n"}}, "(it reads as: 1,b)"},
        Refusal{"Latin-1 text", {{"1_A.csv", kHead + "1,caf\xE9\n"}}, "1_A.csv is not UTF-8 text"},
        Refusal{"overlong form", {{"1_A.csv", kHead + "1,\xC0\xAF\n"}}, "is not UTF-8 text"},
        Refusal{"surrogate", {{"1_A.csv", kHead + "1,\xED\xA0\x80\n"}}, "is not UTF-8 text"},
        Refusal{"cut character", {{"1_A.csv", kHead + "1,\xE5\x90"}}, "is not UTF-8 text"},
        Refusal{"a NUL byte in a cell",
                {{"1_A.csv", kHead + "1,a\n2,b" + std::string(1, '\0') + "c\n"}},
                "1_A.csv line 5 holds a NUL byte"}),
    [](const auto& info) { return test::ReadableName(info.param.what); });

TEST(TableSourceFolder, AFolderThatIsNotThereIsRefused) {
    test::ScratchFolder folder;
    EXPECT_THROW(TableSourceFolder::Read(folder.Path() / "missing"), TableGenError);
    WriteFiles(folder.Path(), {{"1_A.csv", kHead}});
    EXPECT_THROW(TableSourceFolder::Read(folder.Path() / "1_A.csv"), TableGenError);
    // The name fits the sheet file pattern and its number is still free, so the refusal has to
    // come from the kind of entry.
    std::filesystem::create_directory(folder.Path() / "2_B.csv");
    EXPECT_THROW(TableSourceFolder::Read(folder.Path()), TableGenError) << "a folder is not a sheet file";
}

}  // namespace
}  // namespace zumzum
