/*
 * Fixes how the text of one table cell becomes a number or a list of pieces. Both number readers
 * answer 0 for text they refuse, and the float reader also logs an error line for it. The two
 * splitters part ways on empty text: SplitFromStringList gives no piece, ResolveCSV gives one
 * empty field.
 */
#include "tools/tablegen/CellConversions.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace zumzum {
namespace {

// The whole text must be an integer, so "1.5" gives 0 rather than its leading 1. A value past the
// int range also gives 0 instead of wrapping, as 2147483648 shows.
TEST(CellConversions, ConvertIntReadsWholeNumbersOnly) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"", 0},           {" ", 0},
        {" 12 ", 12},      {"+7", 7},
        {"-7", -7},        {"1.5", 0},
        {"1e3", 0},        {"2147483647", 2147483647},
        {"2147483648", 0}, {"-2147483648", -2147483647 - 1},
        {"+-1", 0},        {"1 2", 0},
        {"x", 0},          {"\t5\n", 5},
        {"1,000", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CellConversions::ConvertInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(CellConversions, ConvertfloatReadsFloatsAndLogsEachFailure) {
    const struct {
        const char* text;
        float value;
        bool fails;
    } cases[] = {
        {"2.5", 2.5f, false},
        {"1e3", 1000, false},
        {" -0.25 ", -0.25f, false},
        {"+4", 4, false},
        {"1,000.5", 1000.5f, false},
        {".5", 0.5f, false},
        {"", 0, true},
        {"abc", 0, true},
        {"1.5,0", 0, true},
        {",5", 0, true},
        {"+-1", 0, true},
        {"1e40", 0, true},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case keeps the count of log lines to that one conversion.
        test::LogCapture log;
        EXPECT_EQ(CellConversions::Convertfloat(c.text), c.value) << '"' << c.text << '"';
        if (!c.fails) {
            EXPECT_TRUE(log.lines.empty()) << c.text;
            continue;
        }
        // This stops the test before lines[0] is read from an empty list.
        ASSERT_EQ(log.lines.size(), 1u) << c.text;
        EXPECT_EQ(log.lines[0].level, engine::LogLevel::Error);
        EXPECT_EQ(log.lines[0].text, std::string("尝试将 \"") + c.text + "\" <string>强转<float>失败   ");
    }
}

TEST(CellConversions, SplitKeepsEmptyPiecesAndGivesNoneForTheEmptyText) {
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(CellConversions::SplitFromStringList("a__b", "_"), (Pieces{"a", "", "b"}));
    EXPECT_EQ(CellConversions::SplitFromStringList("_a", "_"), (Pieces{"", "a"}));
    EXPECT_EQ(CellConversions::SplitFromStringList("1,", ","), (Pieces{"1", ""}));
    EXPECT_EQ(CellConversions::SplitFromStringList("", ","), Pieces{});
}

// Quotes are dropped and shield the commas between them. An unclosed quote runs to the end of the
// line, so "open,end stays one field. Blanks are kept.
TEST(CellConversions, ResolveCSVSplitsAtCommasOutsideQuotes) {
    using Fields = std::vector<std::string>;
    const struct {
        const char* line;
        Fields fields;
    } cases[] = {
        {"abc", {"abc"}},
        {"", {""}},
        {"a,\"b,c\",d", {"a", "b,c", "d"}},
        {"a,\"b\"", {"a", "b"}},
        {"a,b,", {"a", "b", ""}},
        {"\"b,c\"", {"b,c"}},
        {"\"b,c\",", {"b,c", ""}},
        {"\"open,end", {"open,end"}},
        {" , ", {" ", " "}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CellConversions::ResolveCSV(c.line), c.fields) << c.line;
}

}  // namespace
}  // namespace zumzum
