/*
 * Checks the asset lines that LineToList writes for one record from parallel lists of names, types
 * and cells. A parameterized suite covers the forms of each column type, and separate tests cover
 * the record's first line, float round trips and short rows. Expected texts are exact, blanks
 * included, because indentation is part of the format.
 */
#include "tools/tablegen/TableAssetWriter.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "data/tables/TableValueText.h"
#include "foundation/utils/Commonfun.h"
#include "foundation/utils/NumberText.h"
#include "support/LogCapture.h"
#include "support/ReadableName.h"
#include "tools/tablegen/TableGenError.h"

namespace zumzum {
namespace {

struct CellCase {
    const char* type;
    const char* cell;
    // Empty for a type that is not stored: such a column adds no line.
    TextLines lines;  // the lines of a record whose second column is this cell
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CellCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const CellCase& c, std::ostream* out) {
    *out << c.type << " cell \"" << c.cell << "\"";
}

class LineToListCells : public ::testing::TestWithParam<CellCase> {};

// The cell sits in the second column, so its first line takes the five-blank prefix.
TEST_P(LineToListCells, WritesTheFormOfTheColumnType) {
    const CellCase& c = GetParam();
    // Cells such as the float "x" log a conversion error, which the capture collects.
    test::LogCapture quiet;
    TextLines expected = {"   - m_Id: 5"};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    EXPECT_EQ(TableAssetWriter::LineToList({"m_Id", "f"}, {"int", c.type}, {"5", c.cell}), expected);
}

// Integer lists are written as the hex of their little-endian 32-bit values: 1000 is 0x3E8 and
// becomes E8030000. A bool list takes one byte per piece, and 2 counts as false. Vector components
// that are absent become 0, while an empty piece stays empty, as in "1,,3". Pieces of a float list
// are written as they stand, unlike a single float cell, which is converted first.
INSTANTIATE_TEST_SUITE_P(
    EveryTypeAndForm, LineToListCells,
    ::testing::Values(
        CellCase{"int", "42", {"     f: 42"}}, CellCase{"int", " -3 ", {"     f: -3"}},
        CellCase{"int", "1.5", {"     f: 0"}}, CellCase{"int", "", {"     f: 0"}},
        CellCase{"float", "2.5", {"     f: 2.5"}}, CellCase{"float", "1e3", {"     f: 1000"}},
        CellCase{"float", "0.1", {"     f: 0.1"}}, CellCase{"float", "x", {"     f: 0"}},
        CellCase{"float", "1e7", {"     f: 1E+07"}}, CellCase{"float", "0.00001", {"     f: 1E-05"}},
        CellCase{"float", "1,234.5", {"     f: 1234.5"}}, CellCase{"float", "-0.25", {"     f: -0.25"}},
        CellCase{"string", "any text: [kept]", {"     f: any text: [kept]"}},
        CellCase{"string", "", {"     f: "}}, CellCase{"bool", "1", {"     f: 1"}},
        CellCase{"bool", "0", {"     f: 0"}}, CellCase{"Vector2", "", {"     f: {x: 0, y: 0}"}},
        CellCase{"Vector2", "1.5,2", {"     f: {x: 1.5, y: 2}"}},
        CellCase{"Vector3", "1,2", {"     f: {x: 1, y: 2, z: 0}"}},
        CellCase{"Vector3", "1,,3", {"     f: {x: 1, y: , z: 3}"}},
        CellCase{"Vector4", "1,2,3,4,5", {"     f: {x: 1, y: 2, z: 3, w: 4}"}},
        CellCase{"Vector2", "[1],2", {"     f: {x: {1}, y: 2}"}},
        CellCase{"List<int>", "1,1000", {"     f: 01000000E8030000"}},
        CellCase{"List<int>", "-1", {"     f: FFFFFFFF"}},
        CellCase{"List<int>", "-2147483648,2147483647", {"     f: 00000080FFFFFF7F"}},
        CellCase{"List<int>", "", {"     f: "}},
        CellCase{"List<int>", "1,,x", {"     f: 010000000000000000000000"}},
        CellCase{"List<bool>", "1,0,2", {"     f: 010000"}}, CellCase{"List<bool>", "", {"     f: "}},
        CellCase{"List<float>", "", {"     f: []"}},
        CellCase{"List<float>", "1.5, x", {"     f:", "    - 1.5", "    -  x"}},
        CellCase{"List<string>", "", {"     f: []"}}, CellCase{"List<string>", " ", {"     f:", "    -  "}},
        CellCase{"List<string>", "a,\"b,c\",d", {"     f:", "    - a", "    - b,c", "    - d"}},
        CellCase{"List<Vector2>", "", {"     f: []"}},
        CellCase{"List<Vector2>", "1,2,3", {"     f:", "    - {x: 1, y: 2}", "    - {x: 3, y: 0}"}},
        CellCase{
            "List<Vector3>", "1,2,3,4", {"     f:", "    - {x: 1, y: 2, z: 3}", "    - {x: 4, y: 0, z: 0}"}},
        CellCase{"List<Vector4>", "1,2,3,4", {"     f:", "    - {x: 1, y: 2, z: 3, w: 4}"}},
        CellCase{"Color", "1,1,1", {}}, CellCase{"list<int>", "1", {}}),
    [](const auto& info) {
        // GoogleTest refuses duplicate test names, so a new case needs a type and cell whose
        // readable names differ from those of the others.
        return test::ReadableName(info.param.type) + "_" + test::ReadableName(info.param.cell);
    });

// The names set how many cells are used, so the fourth cell, "extra", is ignored.
TEST(LineToList, FirstColumnOpensTheRecordAndEveryNameIsWritten) {
    EXPECT_EQ(
        TableAssetWriter::LineToList({"m_Id", "a", "b"}, {"int", "string", "int"}, {"1", "x", "2", "extra"}),
        (TextLines{"   - m_Id: 1", "     a: x", "     b: 2"}));
}

// A float cell is written in the game's own float text, and the table reader reads that text back to the
// very value the cell converts to.
TEST(LineToList, FloatCellsRoundTripThroughTheGamesFloatText) {
    // 16777217 is 2^24 + 1, which a float cannot hold, so the written text is compared with the
    // converted value and not with the cell.
    for (const char* cell : {"0.1", "1e-7", "3.4e38", "-1.17549435e-38", "123456.7", "16777217", "2.5E+10"}) {
        const float value = Commonfun::Convertfloat(cell);
        const TextLines lines = TableAssetWriter::LineToList({"m_Id", "f"}, {"int", "float"}, {"1", cell});
        ASSERT_EQ(lines.size(), 2u);
        // Cuts the eight-character prefix off the second line, leaving the bare number.
        const std::string written = lines[1].substr(std::string_view("     f: ").size());
        EXPECT_EQ(written, NumberText::FloatText(value)) << cell;
        // Comparing bits is stricter than comparing floats, which would take 0 and -0 as equal.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(TableValueText::ReadFloat(written)),
                  std::bit_cast<std::uint32_t>(value))
            << cell << " written as " << written;
    }
}

TEST(LineToList, RefusesARowShorterThanTheNames) {
    EXPECT_THROW(TableAssetWriter::LineToList({"m_Id", "a"}, {"int", "int"}, {"1"}), TableGenError);
}

}  // namespace
}  // namespace zumzum
