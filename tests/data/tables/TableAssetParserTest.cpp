/*
 * Feeds small table texts to TableAssetParser::Parse and compares the sheets, records and values
 * it returns, or the error it throws. TextOf puts the standard header before each body, and a list
 * of stored fields tells the parser which names and kinds to expect, in order. One parameterised
 * test covers the accepted spellings of the field kinds; the plain tests cover empty sheets, the
 * refusals with their line numbers, and the strict forms of packed lists.
 */
#include "data/tables/TableAssetParser.h"

#include <gtest/gtest.h>

#include "data/tables/TableAssetError.h"
#include "data/tables/format/TableAssetFormat.h"
#include "support/ReadableName.h"

namespace zumzum {
namespace {

std::string TextOf(const std::string& body) {
    std::string text;
    for (const auto& line : TableAssetFormat::Header("T"))
        text += line + "\n";
    return text + body;
}

// One spelling of a value and what it must read as. The text starts at the colon rather than after
// it, since a list may go on over further lines.
struct FormCase {
    TableFieldKind kind;
    std::string lines;  // the field's lines after "     f"
    TableValue value;
};

// GoogleTest finds this by its name and argument type and uses it to show the parameter of a
// failing case. Line breaks are written as \n so the case stays on one line.
void PrintTo(const FormCase& c, std::ostream* out) {
    std::string lines;
    for (char ch : c.lines)
        lines += ch == '\n' ? std::string("\\n") : std::string(1, ch);
    *out << "kind " << static_cast<int>(c.kind) << " \"" << lines << "\"";
}

class TableAssetParserForms : public ::testing::TestWithParam<FormCase> {};

// m_Id comes first in both the fields and the text, so the value under test is the second one of
// the record. The indexes go sheet, record, field.
TEST_P(TableAssetParserForms, ReadsTheWrittenFormOfEachKind) {
    const StoredField fields[] = {{"m_Id", TableFieldKind::Int}, {"f", GetParam().kind}};
    const auto sheets =
        TableAssetParser::Parse(TextOf("  - list:\n   - m_Id: 1\n     f" + GetParam().lines), "T", fields);
    // Fatal checks, since indexing an empty result below would be undefined.
    ASSERT_EQ(sheets.size(), 1u);
    ASSERT_EQ(sheets[0].size(), 1u);
    EXPECT_EQ(sheets[0][0][0], TableValue(1));
    EXPECT_EQ(sheets[0][0][1], GetParam().value);
}

using engine::Vector2;
using engine::Vector3;
using K = TableFieldKind;

// Number parts are read leniently inside vectors and float lists: an empty part, {1}, abc and x
// all give 0. Strings are kept as written, trailing space included, and [] as an item of a string
// list is plain text. Integer lists are packed as eight hex digits each, lowest byte first:
// E8030000 is 0x000003E8, so 1000, and FFFFFFFF is -1. Bool lists take two digits each, so 010001
// is true, false, true.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, TableAssetParserForms,
    ::testing::Values(
        FormCase{K::Int, ": -42\n", -42}, FormCase{K::Float, ": 1e-05\n", 1e-05f},
        FormCase{K::String, ": a: [b] \n", std::string("a: [b] ")},
        FormCase{K::String, ": \n", std::string()}, FormCase{K::Bool, ": 1\n", true},
        FormCase{K::Bool, ": 0\n", false}, FormCase{K::Bool, ": \n", false},
        FormCase{K::Vector2, ": {x: 1.5, y:  -2}\n", Vector2(1.5f, -2)},
        FormCase{K::Vector3, ": {x: 1, y: , z: 3}\n", Vector3(1, 0, 3)},
        FormCase{K::Vector2, ": {x: {1}, y: abc}\n", Vector2(0, 0)},
        FormCase{K::Vector4, ": {x: 1, y: 2, z: 3, w: +4}\n", Vector4{1, 2, 3, 4}},
        FormCase{K::ListInt, ": 01000000E8030000FFFFFFFF\n", std::vector<int>{1, 1000, -1}},
        FormCase{K::ListInt, ": \n", std::vector<int>{}},
        FormCase{K::ListBool, ": 010001\n", std::vector<bool>{true, false, true}},
        FormCase{K::ListFloat, ": []\n", std::vector<float>{}},
        FormCase{K::ListFloat, ":\n    - 0.5\n    -  x\n", std::vector<float>{0.5f, 0}},
        FormCase{K::ListString, ":\n    - a\n    - \n    - []\n", std::vector<std::string>{"a", "", "[]"}},
        FormCase{K::ListVector2, ":\n    - {x: 1, y: 2}\n    - {x: 3, y: 0}\n",
                 std::vector<Vector2>{{1, 2}, {3, 0}}},
        FormCase{K::ListVector3, ": []\n", std::vector<Vector3>{}},
        FormCase{K::ListVector4, ":\n    - {x: 1, y: 2, z: 3, w: 4}\n", std::vector<Vector4>{{1, 2, 3, 4}}}),
    [](const auto& info) {
        // GoogleTest wants unique names within a suite. The text alone would not do, as a blank
        // value is tried for String, Bool and ListInt, so the kind goes in front.
        return test::ReadableName(TableFieldKinds::CppType(info.param.kind)) + "_" +
               test::ReadableName(info.param.lines);
    });

// A sheet's position in the result matches its position in the text, so empty sheets before and
// after a filled one must not be dropped. A header with no list line at all gives no sheets.
TEST(TableAssetParser, SheetsWithoutRecordsStayAsEmptySheets) {
    const StoredField fields[] = {{"m_Id", TableFieldKind::Int}};
    const auto sheets =
        TableAssetParser::Parse(TextOf("  - list:\n  - list:\n   - m_Id: 2\n  - list:\n"), "T", fields);
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_TRUE(sheets[0].empty());
    EXPECT_EQ(sheets[1].size(), 1u);
    EXPECT_TRUE(sheets[2].empty());
    EXPECT_TRUE(TableAssetParser::Parse(TextOf(""), "T", fields).empty());
}

TEST(TableAssetParser, RefusesEveryDepartureFromTheWrittenForm) {
    const StoredField fields[] = {{"m_Id", TableFieldKind::Int},
                                  {"m_List", TableFieldKind::ListFloat},
                                  {"m_Pos", TableFieldKind::Vector2}};
    const std::string ok = "  - list:\n   - m_Id: 1\n     m_List: []\n     m_Pos: {x: 1, y: 2}\n";
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"", "line 1: the text ends inside the header"},
        {TextOf(ok).substr(0, 40), "the text ends inside the header"},
        {"%YAML 1.2\n", "line 1: expected \"%YAML 1.1\", found \"%YAML 1.2\""},
        {TextOf("  - list:\n   - m_Key: 1\n"), "line 17: expected the field m_Id"},
        {TextOf("  - list:\n   - m_Id: 1\n     m_Pos: {x: 1, y: 2}\n"), "line 18: expected the field m_List"},
        {TextOf("  - list:\n   - m_Id: 1\n     m_List: []\n"), "line 19: expected the field m_Pos"},
        {TextOf("  - list:\n   - m_Id:1\n"), "line 17: expected \": \" after m_Id"},
        {TextOf("  - list:\n   - m_Id: 1.5\n"), "line 17: m_Id: not a whole number: \"1.5\""},
        {TextOf("  - list:\n   - m_Id: 1\n     m_List:\n     m_Pos: {x: 1, y: 2}\n"),
         "line 18: the list m_List has no items"},
        {TextOf("  - list:\n   - m_Id: 1\n     m_List: [1]\n"), "line 18: expected a list after m_List"},
        {TextOf("  - list:\n   - m_Id: 1\n     m_List: []\n     m_Pos: {x: 1}\n"),
         "line 19: m_Pos: vector \"{x: 1}\" does not have 2 parts"},
        {TextOf("  - list:\n   - m_Id: 1\n     m_List: []\n     m_Pos: {x: 1, y: 2, z: 3}\n"),
         "does not have 2 parts"},
        {TextOf("  - list:\n   - m_Id: 1\n     m_List: []\n     m_Pos: 1,2\n"), "not a vector"},
        {TextOf(ok + "   m_Id: 2\n"), "line 20: expected a sheet line"},
        {TextOf(ok) + "\n", "line 20: expected a sheet line"},
    };
    for (const auto& c : cases) {
        // The failure line is reached only when Parse returns normally. An exception of any other
        // type is not caught here and fails the test through GoogleTest.
        try {
            TableAssetParser::Parse(c.text, "T", fields);
            ADD_FAILURE() << c.message << ": read";
        } catch (const TableAssetError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(TableAssetParser, ReadsGroupsAndPairsStrictly) {
    // A packed integer needs exactly eight hex digits and a packed bool exactly 00 or 01. The four
    // bodies break this with seven digits, with a G as the eighth, with half a pair, and with the
    // pair 02.
    const StoredField fields[] = {
        {"m_Id", TableFieldKind::Int}, {"f", TableFieldKind::ListInt}, {"g", TableFieldKind::ListBool}};
    for (const char* body : {"     f: 0100000\n     g: \n", "     f: 0100000G\n     g: \n",
                             "     f: \n     g: 0\n", "     f: \n     g: 02\n"})
        EXPECT_THROW(
            TableAssetParser::Parse(TextOf(std::string("  - list:\n   - m_Id: 1\n") + body), "T", fields),
            TableAssetError)
            << body;
}

}  // namespace
}  // namespace zumzum
