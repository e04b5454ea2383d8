/*
 * Pins down how delimited texts become lists and dictionaries and how lists are written back as
 * text. The splitters differ mainly in what they do with items that are empty or do not parse:
 * keep them, skip them, turn them into 0, log them or throw. Tests that depend on logging hold a
 * LogCapture, whose lines add up over the calls of one test.
 */
#include "foundation/utils/ValueLists.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"
#include "support/LogCapture.h"

namespace zumzum {
namespace {

using Texts = std::vector<std::string>;

struct SplitCase {
    const char* text;
    const char* separator;
    Texts items;
};

// Each separator yields one more item than its occurrences, even at the ends, so "_" alone gives
// two empty items. The empty text is the exception with none. An empty separator splits nothing,
// and a longer one such as "},{" is matched whole.
TEST(ValueLists, SplittingKeepsEmptyItemsButTheEmptyTextIsNoItem) {
    const SplitCase cases[] = {
        {"a__b", "_", {"a", "", "b"}},
        {"_a", "_", {"", "a"}},
        {"a_", "_", {"a", ""}},
        {"_", "_", {"", ""}},
        {"", "_", {}},
        {"abc", "_", {"abc"}},
        {"1},{2},{3", "},{", {"1", "2", "3"}},
        {"line1\nline2\n", "\n", {"line1", "line2", ""}},
        {"abc", "", {"abc"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommonFunction::SplitFromStringList(c.text, c.separator), c.items) << '"' << c.text << '"';
}

TEST(ValueLists, SplittingByASeparatorArraySplitsEveryPieceInTurn) {
    // The first round gives "a", "b:c", "" and "d"; the second splits only "b:c" further. With no
    // separators at all, the text comes back as a single item.
    EXPECT_EQ(CommonFunction::SplitArrayFromStringList("a_b:c__d", {"_", ":"}),
              (Texts{"a", "b", "c", "", "d"}));
    EXPECT_EQ(CommonFunction::SplitArrayFromStringList("a:b", {}), (Texts{"a:b"}));
    EXPECT_EQ(CommonFunction::SplitArrayFromStringList("", {"_"}), Texts{});
    // An empty piece of one round is split again and stays one empty piece.
    EXPECT_EQ(CommonFunction::SplitArrayFromStringList("a__b", {"_", ":"}), (Texts{"a", "", "b"}));
}

TEST(ValueLists, NumberListsSkipEmptyItemsAndZeroBadOnes) {
    test::LogCapture log;
    // The empty item vanishes while "x" holds its place as 0, so later items can shift only
    // through empty ones. The int version does this without logging; the float version below logs
    // its failed item.
    EXPECT_EQ(Commonfun::SplitFromList("1,,x,3", ","), (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(Commonfun::SplitFromList("", ","), std::vector<int>{});
    EXPECT_EQ(CommonFunction::SplitFromFloatList("0.5__1e1_", "_"), (std::vector<float>{0.5f, 10.0f}));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(Commonfun::SplitFromFloatList("y", "_"), std::vector<float>{0});
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, "尝试将 \"y\" <string>强转<float>失败   ");
}

TEST(ValueLists, StrictIntListLeavesOutEveryItemThatDoesNotRead) {
    test::LogCapture log;
    // Unlike the lenient version, a bad item leaves no 0 behind. The error quotes the whole source
    // text and the separator, not the item that failed.
    EXPECT_EQ(CommonFunction::SplitFromIntList("1,,3", ","), (std::vector<int>{1, 3}));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.lines[0].text,
              "SplitFromIntList Error :  Source String Not Parse Int : 1,,3 splitMatch : ,");
    EXPECT_EQ(CommonFunction::SplitFromIntList("", ","), std::vector<int>{});
    EXPECT_EQ(CommonFunction::SplitFromIntList("x,2.5, 4", ","), std::vector<int>{4});
    // One line came from the first call, none from the empty text, and two from "x" and "2.5"; "
    // 4" parses despite its leading blank.
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST(ValueLists, IntDictionaryNeedsTwoIntegersPerItemAndDistinctKeys) {
    // The third number of "3:30:99" is ignored; only the first two of an item count.
    auto dictionary = CommonFunction::SplitFormDict("1:10,2:20,3:30:99", ",", ":");
    std::vector<std::pair<int, int>> entries(dictionary.begin(), dictionary.end());
    EXPECT_EQ(entries, (std::vector<std::pair<int, int>>{{1, 10}, {2, 20}, {3, 30}}));
    EXPECT_TRUE(CommonFunction::SplitFormDict("", ",", ":").empty());
    // In turn: a repeated key, a missing value, a value that is no number, an empty item after the
    // trailing separator, and a key that is no number. One bad item fails the whole call.
    for (const char* bad : {"1:2,1:3", "1", "1:x", "1:2,", "a:1"})
        EXPECT_THROW(CommonFunction::SplitFormDict(bad, ",", ":"), std::invalid_argument) << bad;
}

TEST(ValueLists, DealingIntoListsGoesRoundInInputOrder) {
    using Lists = std::vector<std::vector<int>>;
    // Item i lands in list i % count, so 1, 3, 5 go to the first list and 2, 4 to the second.
    // Lists beyond the number of items stay empty, and a count of 0 gives no lists.
    EXPECT_EQ(Commonfun::SplitListInt({1, 2, 3, 4, 5}, 2), (Lists{{1, 3, 5}, {2, 4}}));
    EXPECT_EQ(Commonfun::SplitListInt({1, 2}, 3), (Lists{{1}, {2}, {}}));
    EXPECT_EQ(Commonfun::SplitListInt({1, 2}, 0), Lists{});
}

TEST(ValueLists, SlashListsRoundTrip) {
    EXPECT_EQ(Commonfun::ListToString({}), "");
    EXPECT_EQ(Commonfun::ListToString({"a"}), "a");
    EXPECT_EQ(Commonfun::ListToString({"a", "b"}), "a/b");
    EXPECT_EQ(Commonfun::StringToList("a/b"), (Texts{"a", "b"}));
    EXPECT_EQ(Commonfun::StringToList(""), Texts{});
    // The empty middle id is written as "pack1//pack3" and must survive the way back, or the later
    // ids would move up one position.
    Texts ids{"pack1", "", "pack3"};
    EXPECT_EQ(Commonfun::StringToList(Commonfun::ListToString(ids)), ids);
}

TEST(ValueLists, NumberAndFlagListsWriteTheirTexts) {
    EXPECT_EQ(CommonFunction::ListIntToString({}), "");
    EXPECT_EQ(CommonFunction::ListIntToString({1, -2, 30}), "1_-2_30");
    // Floats are written in short form: 2 gets no decimal point, and 0.1f does not show its binary
    // rounding error.
    EXPECT_EQ(CommonFunction::ListFloatToString({0.5f, 2, 0.1f}), "0.5_2_0.1");
    EXPECT_EQ(CommonFunction::BoolListToString({true, false, true}), "101");
    EXPECT_EQ(CommonFunction::BoolListToString({}), "");
    // Only '1' reads as true; an unknown character such as 'x' still takes up a position, as
    // false.
    EXPECT_EQ(CommonFunction::StringToBoolList("10x1"), (std::vector<bool>{true, false, false, true}));
    // One flag per character, not per byte.
    EXPECT_EQ(CommonFunction::StringToBoolList("1天"), (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace zumzum
