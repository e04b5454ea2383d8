/*
 * Saves small xlsx packages to a temporary folder, reads them back with
 * XlsxReader::OrvaneExcelToListMui and compares sheet names and rows. FixtureWorkbook supplies
 * ordinary cells through calls, while RawPackage takes hand-written sheet XML for forms that need
 * exact markup. Expected cells are text throughout, and the rows of a sheet share one width, with
 * empty strings where nothing is stored. The last tests cover the cell bound from both sides and
 * the error text for packages that are refused.
 */
#include "tools/tablegen/XlsxReader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/FixtureWorkbook.h"
#include "support/RawPackage.h"
#include "support/ReadableName.h"
#include "support/TempDir.h"
#include "tools/tablegen/TableGenError.h"

namespace zumzum {
namespace {

using Rows = std::vector<WorkbookRow>;

// Row and column arguments count from 0, so Number(1, 2, -3.5) lands in C2. The places left out,
// C1 and the whole third row, must come back as empty strings rather than shift their neighbours.
test::FixtureWorkbook EveryCellForm(bool inlineStrings) {
    test::FixtureWorkbook book(inlineStrings);
    book.Sheet("Monsters")
        .Text(0, 0, "plain")
        .RichText(0, 1, {{"plain ", false}, {"bold", true}})
        .Text(0, 3, " ")  // column C stays blank
        .Number(1, 0, 12)
        .Number(1, 1, 0.1)
        .Number(1, 2, -3.5)
        .Number(1, 3, 1e20)
        // row 2 is blank
        .Formula(3, 0, "=1+1", 2)
        .FormulaText(3, 1, "=\"a\"&\"b\"", "ab")
        .Boolean(3, 2, true)
        .Boolean(3, 3, false)
        .Sheet("Bosses")
        .Text(1, 1, "中文");
    return book;
}

// Four columns wide in each row, the blank one included. Formulas show their stored result ("2",
// "ab"), booleans become "1" and "0", and 1e20 is spelled "1E+20".
const Rows kMonsters = {
    {"plain", "plain bold", "", " "},
    {"12", "0.1", "-3.5", "1E+20"},
    {"", "", "", ""},
    {"2", "ab", "1", "0"},
};
// The single cell is B2, yet the rows still start at A1: an empty first row and an empty first
// column.
const Rows kBosses = {{"", ""}, {"", "中文"}};

class XlsxReaderForms : public ::testing::TestWithParam<bool> {};

// Both ways of storing strings are held against the same constants, so the storage form must not
// show in the result.
TEST_P(XlsxReaderForms, ReadsEveryCellFormInWorkbookOrder) {
    test::TempDir dir;
    EveryCellForm(GetParam()).Save(dir / "book.xlsx");
    const Workbook book = XlsxReader::OrvaneExcelToListMui(dir / "book.xlsx");
    ASSERT_EQ(book.sheets.size(), 2u);
    EXPECT_EQ(book.sheets[0].name, "Monsters");
    EXPECT_EQ(book.sheets[0].rows, kMonsters);
    EXPECT_EQ(book.sheets[1].name, "Bosses");
    EXPECT_EQ(book.sheets[1].rows, kBosses);
}

INSTANTIATE_TEST_SUITE_P(SharedAndInlineStrings, XlsxReaderForms, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "InlineStrings" : "SharedStrings"; });

// The sheetData text goes inside the sheet's only data block, and sharedItems holds the entries
// that cells of type "s" point to by index, counted from 0.
struct RawCase {
    const char* what;
    std::string sheetData;
    std::string sharedItems;
    Rows rows;
};

// Has to stay in the namespace of RawCase for GoogleTest to find it; a failure then shows the
// case's words instead of a byte dump.
void PrintTo(const RawCase& c, std::ostream* out) {
    *out << c.what;
}

class XlsxReaderRawForms : public ::testing::TestWithParam<RawCase> {};

TEST_P(XlsxReaderRawForms, ReadsTheCellTextAsStored) {
    test::TempDir dir;
    test::RawPackage::Workbook({{"S", GetParam().sheetData}}, GetParam().sharedItems).Save(dir / "raw.xlsx");
    // The call at(0) throws when no sheet was read, which fails the test instead of reading past
    // the end.
    EXPECT_EQ(XlsxReader::OrvaneExcelToListMui(dir / "raw.xlsx").sheets.at(0).rows, GetParam().rows);
}

// In the second case the unnumbered cells become A1 and B1; the next row is row 2, where C2 is
// followed by D2, so both rows are four wide. In the escape case _x000D_ becomes a carriage return
// and _x005F_ an underscore. That leaves _x0041_ as plain text, which must not be decoded a second
// time into "A". The empty row 9 does not stretch the sheet to nine rows, whereas a cell element
// without a value does widen its row.
INSTANTIATE_TEST_SUITE_P(
    Cases, XlsxReaderRawForms,
    ::testing::Values(
        RawCase{"numbers keep their written form",
                R"(<row r="1"><c r="A1"><v>1.50</v></c><c r="B1" t="n"><v>007</v></c></row>)",
                "",
                {{"1.50", "007"}}},
        RawCase{
            "cells and rows without references follow the previous ones",
            R"(<row><c><v>1</v></c><c><v>2</v></c></row><row><c r="C2"><v>3</v></c><c><v>4</v></c></row>)",
            "",
            {{"1", "2", "", ""}, {"", "", "3", "4"}}},
        RawCase{"a formula without a cached value is empty; errors and dates as stored",
                R"(<row r="1"><c r="A1"><f>1+1</f></c><c r="B1" t="e"><v>#DIV/0!</v></c>)"
                R"(<c r="C1" t="d"><v>2024-01-02</v></c></row>)",
                "",
                {{"", "#DIV/0!", "2024-01-02"}}},
        RawCase{"escaped characters are undone, phonetic runs left out",
                R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c></row>)",
                R"(<si><t>a_x000D_b_x005F_x0041_</t></si><si><r><t>漢</t></r><rPh><t>かん</t></rPh></si>)",
                {{"a\rb_x0041_", "漢"}}},
        RawCase{"a row element without cells adds no row",
                R"(<row r="1"><c r="A1"><v>1</v></c></row><row r="9"/>)",
                "",
                {{"1"}}},
        RawCase{"a blank cell element widens the row",
                R"(<row r="1"><c r="A1"><v>1</v></c><c r="C1" s="2"/></row>)",
                "",
                {{"1", "", ""}}}),
    [](const auto& info) { return test::ReadableName(info.param.what); });

// The two A1 values differ, so a sheet name paired with the other sheet's part would show up in
// the rows.
TEST(XlsxReader, SheetsComeInWorkbookOrderWhateverTheirPartNames) {
    test::TempDir dir;
    test::RawPackage::Workbook({{"First", R"(<row r="1"><c r="A1"><v>1</v></c></row>)"},
                                {"Second", R"(<row r="1"><c r="A1"><v>2</v></c></row>)"}})
        .Save(dir / "order.xlsx");
    const Workbook book = XlsxReader::OrvaneExcelToListMui(dir / "order.xlsx");
    ASSERT_EQ(book.sheets.size(), 2u);
    EXPECT_EQ(book.sheets[0].name, "First");
    EXPECT_EQ(book.sheets[0].rows, (Rows{{"1"}}));
    EXPECT_EQ(book.sheets[1].rows, (Rows{{"2"}}));
}

// XFD is column 16384, and 61 rows of it make 999424 cells, just within the bound of 1000000. One
// more row gives 1015808, which the refusal test uses. The single stored cell is enough to fill
// out the whole rectangle.
TEST(XlsxReader, ReadsASheetUpToItsCellBound) {
    test::TempDir dir;
    test::RawPackage::Workbook({{"S", R"(<row r="61"><c r="XFD61"><v>1</v></c></row>)"}})
        .Save(dir / "wide.xlsx");
    const Rows rows = XlsxReader::OrvaneExcelToListMui(dir / "wide.xlsx").sheets.at(0).rows;
    // Fatal on purpose: back() on an empty vector is undefined.
    ASSERT_EQ(rows.size(), 61u);
    EXPECT_EQ(rows.back().size(), 16384u);
    EXPECT_EQ(rows.back().back(), "1");
}

TEST(XlsxReader, RefusesWhatItCannotRead) {
    test::TempDir dir;
    std::ofstream(dir / "text.xlsx") << "not a zip package";
    // Index 5 points past a table with one entry, where 0 is the only index that exists.
    test::RawPackage::Workbook({{"S", R"(<row r="1"><c r="A1" t="s"><v>5</v></c></row>)"}},
                               "<si><t>a</t></si>")
        .Save(dir / "missing-string.xlsx");
    test::RawPackage::Workbook({{"S", R"(<row r="1"><c r="A0"><v>1</v></c></row>)"}})
        .Save(dir / "bad-ref.xlsx");
    test::RawPackage().Part("xl/workbook.xml", "<workbook><sheets>").Save(dir / "broken-xml.xlsx");
    // The last cell of the largest sheet spans 2^34 cells. A product kept in 32 bits would wrap to
    // 0 and slip under the bound.
    test::RawPackage::Workbook({{"S", R"(<row r="1048576"><c r="XFD1048576"><v>1</v></c></row>)"}})
        .Save(dir / "far-cell.xlsx");
    // XFD62 holds no value, yet it counts towards the span all the same.
    test::RawPackage::Workbook({{"S", R"(<row r="62"><c r="XFD62"/></row>)"}}).Save(dir / "wide.xlsx");
    // The NUL is joined on as a std::string, since a C string literal would be cut off at that
    // point.
    test::RawPackage::Workbook(
        {{"S", "<row r=\"1\"><c r=\"A1\" t=\"str\"><v>a" + std::string(1, '\0') + "b</v></c></row>"}})
        .Save(dir / "nul-byte.xlsx");
    // Here the file's bytes contain no NUL; it appears only once the character reference is
    // resolved, so a scan of the raw bytes would miss it.
    test::RawPackage::Workbook({{"S", R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>)"}},
                               "<si><t>a&#x00;b</t></si>")
        .Save(dir / "nul-reference.xlsx");
    // No file is written for absent.xlsx, and it shares its message with the file that exists but
    // is no zip package.
    const struct {
        std::string file;
        std::string message;
    } cases[] = {
        {"absent.xlsx", "cannot open workbook"},
        {"text.xlsx", "cannot open workbook"},
        {"missing-string.xlsx", "cell A1 of sheet \"S\" names a missing shared string"},
        {"bad-ref.xlsx", "bad cell reference \"A0\""},
        {"broken-xml.xlsx", "xl/workbook.xml is not well-formed XML"},
        {"far-cell.xlsx", "sheet \"S\" spans 1048576 rows by 16384 columns, more than the 1000000 cells"},
        {"wide.xlsx", "sheet \"S\" spans 62 rows by 16384 columns"},
        {"nul-byte.xlsx", "xl/worksheets/sheet1.xml holds a NUL character"},
        {"nul-reference.xlsx", "xl/sharedStrings.xml holds a NUL character"},
    };
    for (const auto& c : cases) {
        try {
            XlsxReader::OrvaneExcelToListMui(dir / c.file);
            // Not fatal, so the remaining cases still run after one package was wrongly accepted.
            ADD_FAILURE() << c.file << " was read";
        } catch (const TableGenError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace zumzum
