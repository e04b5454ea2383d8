/*
 * Checks the texts generated from workbooks built in memory, with no file read or written.
 * EquipBook supplies a small valid workbook; tests either compare the generated files with literal
 * text or damage one detail and expect a TableGenError. The first sheet sets the fields through
 * its comment, name and type rows, and records start at the fourth row of each sheet.
 */
#include "tools/tablegen/TableGenerator.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/tables/format/StringMD5.h"
#include "support/ReadableName.h"
#include "tools/tablegen/TableGenError.h"

namespace zumzum {
namespace {

WorkbookSheet Sheet(std::string name, std::vector<WorkbookRow> rows) {
    return {std::move(name), std::move(rows)};
}

// Only S1 has filled head rows, since those of later sheets are skipped. S3 ends before the fourth
// row, so it yields a list with no records. Returned by value, so each test can change its own
// copy.
Workbook EquipBook() {
    return {{
        Sheet("S1", {{"编号", "名字"}, {"m_Id", "m_Name"}, {"int", "string"}, {"1", "剑"}}),
        Sheet("S2", {{"", ""}, {"", ""}, {"", ""}, {"2", "盾"}}),
        Sheet("S3", {{"", ""}, {"", ""}}),
    }};
}

// The result refers into the given vector, so callers keep that vector in a local variable while
// they use it. A missing name throws, which GoogleTest reports as a failure of the test.
const GeneratedFile& FileNamed(const std::vector<GeneratedFile>& files, const std::string& name) {
    for (const auto& file : files)
        if (file.fileName == name) return file;
    throw std::runtime_error("no file " + name);
}

// The guid of m_Script is the one the importer settings carry for the same table name, which ties
// the data object to its class. S3 still gets its "- list:" line, so positions in the asset match
// those of the sheets.
TEST(TableGenerator, WritesTheDataObjectWithOneBlockPerSheet) {
    const auto files = TableGenerator::Table(EquipBook(), "Equip");
    ASSERT_EQ(files.size(), 4u);
    EXPECT_EQ(FileNamed(files, "Equip.asset").text,
              "%YAML 1.1\n"
              "%TAG !z! tag:zumzum.game,2024:\n"
              "--- !z!114 &11400000\n"
              "Datalith:\n"
              "  m_ObjectHideFlags: 0\n"
              "  m_SourceObject: {fileID: 0}\n"
              "  m_Instance: {fileID: 0}\n"
              "  m_Template: {fileID: 0}\n"
              "  m_OwnerObject: {fileID: 0}\n"
              "  m_Enabled: 1\n"
              "  m_EditorHideFlags: 0\n"
              "  m_Script: {fileID: 11500000, guid: e21cb1601ae1eb900b5812547b58810f, type: 3}\n"
              "  m_Name: Equip\n"
              "  m_EditorClassIdentifier: \n"
              "  table: \n"
              "  - list:\n"
              "   - m_Id: 1\n"
              "     m_Name: 剑\n"
              "  - list:\n"
              "   - m_Id: 2\n"
              "     m_Name: 盾\n"
              "  - list:\n");
}

TEST(TableGenerator, ASingleSheetTableListsItsRowsWithoutSheetWrappers) {
    Workbook book = EquipBook();
    // Keeps S1 alone, as this layout takes exactly one sheet.
    book.sheets.resize(1);
    const auto files = TableGenerator::Table(book, "PropInfo", TableLayout::SingleSheet);
    const std::string& asset = FileNamed(files, "PropInfo.asset").text;
    EXPECT_TRUE(
        asset.ends_with("  m_Name: PropInfo\n"
                        "  m_EditorClassIdentifier: \n"
                        "  m_sheet1: \n"
                        "   - m_Id: 1\n"
                        "     m_Name: 剑\n"))
        << asset;
    // "Info" is appended to the table name even when it already ends so, hence PropInfoInfo for
    // the record class.
    const std::string& classes = FileNamed(files, "PropInfoInfo.gen.h").text;
    EXPECT_NE(classes.find("class PropInfo {\n  public:\n    std::vector<PropInfoInfo> m_sheet1;\n};"),
              std::string::npos)
        << classes;
    // With no sheet wrappers in the data, the class that would wrap a sheet's list is not
    // generated either.
    EXPECT_EQ(classes.find("ListPropInfoInfo"), std::string::npos);

    // A try block is used because EXPECT_THROW would not check the message. Reaching ADD_FAILURE
    // means that the three sheets were accepted.
    try {
        TableGenerator::Table(EquipBook(), "PropInfo", TableLayout::SingleSheet);
        ADD_FAILURE() << "generated";
    } catch (const TableGenError& error) {
        EXPECT_STREQ(error.what(), "a single-sheet table's workbook holds one sheet, this one holds 3");
    }
}

// The guid is the MD5 of the table name alone, so it stays the same when rows or columns change.
TEST(TableGenerator, ImporterSettingsCarryTheGuidOfTheTableName) {
    const auto files = TableGenerator::Table(EquipBook(), "Equip");
    EXPECT_EQ(FileNamed(files, "EquipInfo.gen.h.meta").text,
              "fileFormatVersion: 2\n"
              "guid: e21cb1601ae1eb900b5812547b58810f\n"
              "ScriptImporter:\n"
              "  externalObjects: {}\n"
              "  serializedVersion: 2\n"
              "  defaultReferences: []\n"
              "  executionOrder: 0\n"
              "  icon: {instanceID: 0}\n"
              "  userData: \n"
              "  packName: \n"
              "  packVariant: \n");
    EXPECT_EQ(StringMD5("MonsterConfig"), "4e5061e26819bca818d89604633d28a9");
    EXPECT_EQ(StringMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
}

// One way to spoil the valid workbook or the table name, with a part of the error text it must
// lead to.
struct Refusal {
    // Also the source of the test's name, so it must be unique among the cases.
    const char* what;
    std::function<void(Workbook&)> change;
    std::string tableName;
    std::string message;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.what;
}

class TableGeneratorRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(TableGeneratorRefusals, ProduceNothingAndSayWhy) {
    Workbook book = EquipBook();
    GetParam().change(book);
    try {
        TableGenerator::Table(book, GetParam().tableName);
        ADD_FAILURE() << "generated";
    } catch (const TableGenError& error) {
        // Only a part of the message has to match, so a case can leave out the wording it does not
        // care about. An exception of another type is not caught here and fails the test.
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

// Leaves the workbook valid, so the table name is the one thing that can be refused.
void Nothing(Workbook&) {}

// Indexes start at 0, so SetCell(0, 1, 1, ...) changes cell B2 of the first sheet. The cell must
// exist already, because nothing here grows a row.
std::function<void(Workbook&)> SetCell(std::size_t sheet, std::size_t row, std::size_t column,
                                       std::string text) {
    // Captures by value, since the change runs long after the arguments of SetCell are gone.
    return [=](Workbook& book) { book.sheets[sheet].rows[row][column] = text; };
}

// Messages give the cell as a spreadsheet shows it: the type of the second column is B3, at row
// index 2 and column index 1. "Clone" is refused because the record class has a function of that
// name, and "EquipInfo" because it is the record class itself. A type row cut short counts as an
// empty type. Line breaks are refused in the first sheet's comments and in records of any sheet,
// as S2 shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableGeneratorRefusals,
    ::testing::Values(
        Refusal{"table name with a path", Nothing, "../Equip",
                "the table name \"../Equip\" is not an identifier"},
        Refusal{"keyword table name", Nothing, "class", "is not an identifier"},
        Refusal{"empty table name", Nothing, "", "is not an identifier"},
        Refusal{"no sheet", [](Workbook& b) { b.sheets.clear(); }, "Equip", "the workbook has no sheet"},
        Refusal{"first sheet without its type row", [](Workbook& b) { b.sheets[0].rows.resize(2); }, "Equip",
                "comment, name and type rows"},
        Refusal{"field name with a blank", SetCell(0, 1, 1, "m Name"), "Equip",
                "cell B2 of sheet \"S1\": the field \"m Name\" is not a usable field name"},
        Refusal{"empty field name", SetCell(0, 1, 1, ""), "Equip",
                "the field \"\" is not a usable field name"},
        Refusal{"field name taken by the record", SetCell(0, 1, 1, "Clone"), "Equip",
                "not a usable field name"},
        Refusal{"field named like its class", SetCell(0, 1, 1, "EquipInfo"), "Equip",
                "repeats a name already taken"},
        Refusal{"field named twice", SetCell(0, 1, 1, "m_Id"), "Equip", "repeats a name already taken"},
        Refusal{
            "unknown type", SetCell(0, 2, 1, "Color"), "Equip",
            "cell B3 of sheet \"S1\": the field \"m_Name\" has the unknown type \"Color\"; a table stores "
            "int, float, string, bool, Vector2, Vector3, Vector4, List<int>, List<float>, List<string>, "
            "List<bool>, List<Vector2>, List<Vector3>, List<Vector4>"},
        Refusal{"C++ type the table does not store", SetCell(0, 2, 1, "double"), "Equip",
                "the field \"m_Name\" has the unknown type \"double\""},
        Refusal{"type in another case", SetCell(0, 2, 1, "List<Int>"), "Equip",
                "has the unknown type \"List<Int>\""},
        Refusal{"type that is no name", SetCell(0, 2, 1, "List<int"), "Equip",
                "has the unknown type \"List<int\""},
        Refusal{"missing type", [](Workbook& b) { b.sheets[0].rows[2].resize(1); }, "Equip",
                "cell B3 of sheet \"S1\": the field \"m_Name\" has the unknown type \"\""},
        Refusal{"first column not m_Id", SetCell(0, 1, 0, "m_Key"), "Equip",
                "the first column must be the int field m_Id"},
        Refusal{"float m_Id", SetCell(0, 2, 0, "float"), "Equip",
                "the first column must be the int field m_Id"},
        Refusal{"line break in a comment", SetCell(0, 0, 1, "two\nlines"), "Equip",
                "cell B1 of sheet \"S1\" holds a line break"},
        Refusal{"carriage return in a record", SetCell(1, 3, 1, "a\rb"), "Equip",
                "cell B4 of sheet \"S2\" holds a line break"},
        Refusal{"record row shorter than the names", [](Workbook& b) { b.sheets[1].rows[3].resize(1); },
                "Equip", "sheet \"S2\": row 4: it has 1 cells, fewer than the 2 field names"}),
    [](const auto& info) { return test::ReadableName(info.param.what); });

// An extern template declaration keeps files that include the header from instantiating the
// template themselves. The source must then hold the matching definition, or their links would
// fail.
TEST(TableGenerator, TheSourceInstantiatesTheTableTemplatesTheHeaderDeclaresExtern) {
    const auto files = TableGenerator::Table(EquipBook(), "Equip");
    const std::string& header = FileNamed(files, "EquipInfo.gen.h").text;
    const std::string& source = FileNamed(files, "EquipInfo.gen.cpp").text;
    for (const std::string instance :
         {"template class TableAssetReader<EquipInfo, Equip>;",
          "template class LoadedTable<EquipInfo, Equip>;", "template class ConfigTable<EquipInfo, Equip>;"}) {
        // The leading line break ties the match to the start of a line, so in the source an
        // "extern" line would not pass for the definition.
        EXPECT_NE(header.find("\nextern " + instance + "\n"), std::string::npos) << header;
        EXPECT_NE(source.find("\n" + instance + "\n"), std::string::npos) << source;
    }
    EXPECT_NE(source.find("#include \"EquipInfo.gen.h\"\n"), std::string::npos);
    EXPECT_NE(source.find("const TableFields<EquipInfo>& EquipInfo::Fields() {"), std::string::npos);
    EXPECT_NE(source.find("EquipInfo EquipInfo::Clone(const EquipInfo& info) {"), std::string::npos);
    EXPECT_EQ(header.find("Fields() {"), std::string::npos) << "defined once, in the source";
}

// The same line break in the first sheet's comment row is refused, because that row is used.
TEST(TableGenerator, SkippedHeadRowsOfLaterSheetsMayHoldAnything) {
    Workbook book = EquipBook();
    book.sheets[1].rows[0][1] = "a note\nover two lines";
    book.sheets[1].rows[1][1] = "not a name";
    EXPECT_NO_THROW(TableGenerator::Table(book, "Equip"));
}

// This sheet has no head rows: its first row is already an entry, with key, type, default and
// comment. The default "1" of a bool becomes true, and the stored key gains the prefix "LocalKey".
TEST(TableGenerator, PlayerStoreAccessorsComeFromTheFirstSheet) {
    const Workbook book = {{Sheet("Keys", {{"isDemo", "bool", "1", "演示"}})}};
    const GeneratedFile file = TableGenerator::LocalData(book);
    EXPECT_EQ(file.fileName, "LocalData.gen.inc");
    EXPECT_NE(file.text.find("GetBool(\"LocalKeyisDemo\", true)"), std::string::npos) << file.text;
}

}  // namespace
}  // namespace zumzum
