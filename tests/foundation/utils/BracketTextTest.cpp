/*
 * Checks the helpers that find brackets and cut bracketed groups out of a text. The index searches
 * return -1 when they find nothing, and the splitting helpers return an empty list. Fixed cases
 * come first, then a run over many short texts.
 */
#include "foundation/utils/BracketText.h"

#include <gtest/gtest.h>

#include "foundation/utils/Commonfun.h"
#include "support/TextEnumeration.h"

namespace zumzum {
namespace {

using Texts = std::vector<std::string>;

TEST(BracketText, LeftIsTheFirstOpeningBracket) {
    EXPECT_EQ(Commonfun::FindBigLeft("ab{c{"), 2);
    EXPECT_EQ(Commonfun::FindBigLeft("abc"), -1);
    EXPECT_EQ(Commonfun::FindMidLeft("x[y]"), 1);
    EXPECT_EQ(Commonfun::FindMidLeft("{}"), -1);
}

TEST(BracketText, RightIsWhereTheDepthFromTheStartFallsToZero) {
    // The results fit a depth that starts at 1 and is counted from the second character, so the
    // first one stands for the opening bracket whatever it is. That is why "a}" gives 1 and "}{a}"
    // gives -1. In "{a{b}c}d}" the depth goes 1, 2, 1, 0 and ends at index 6.
    const std::pair<const char*, int> cases[] = {
        {"{a}", 2},   {"{a{b}c}d}", 6}, {"a}", 1},   {"}{a}", -1},
        {"{{a}", -1}, {"", -1},         {"abc", -1}, {"{a}}", 2},
    };
    for (const auto& [text, index] : cases)
        EXPECT_EQ(Commonfun::FindBigRight(text), index) << text;
    EXPECT_EQ(Commonfun::FindMidRight("[a[b]]"), 5);
    EXPECT_EQ(Commonfun::FindMidRight("]"), -1);
}

TEST(BracketText, GroupsAreTakenOneAfterAnother) {
    EXPECT_EQ(Commonfun::StringApBrackets("{a}{b{c}}"), (Texts{"a", "b{c}"}));
    EXPECT_EQ(Commonfun::StringApBrackets("x{a} y {b}z"), (Texts{"a", "b"}));
    // An empty group ends the splitting, so b is not reached.
    EXPECT_EQ(Commonfun::StringApBrackets("{a}{}{b}"), (Texts{"a"}));
    EXPECT_EQ(Commonfun::StringApBrackets("a}{b}"), Texts{});
    EXPECT_EQ(Commonfun::StringApBrackets("{a"), Texts{});
    EXPECT_EQ(Commonfun::StringApBrackets(""), Texts{});
    // The second form takes off the outer pair first and then splits what is inside.
    EXPECT_EQ(Commonfun::StringApBrackets2("{{a}{b}}"), (Texts{"a", "b"}));
    EXPECT_EQ(Commonfun::StringApBrackets2("{}"), Texts{});
    EXPECT_EQ(Commonfun::StringApBrackets2("none"), Texts{});
}

TEST(BracketText, EveryShortTextGivesIndicesInsideIt) {
    test::ForEachText("{}a", 8, [](std::string_view text) {
        int right = Commonfun::FindBigRight(text);
        // The test for -1 comes first, so a negative value is not used as an index.
        EXPECT_TRUE(right == -1 || (right > 0 && text[static_cast<std::size_t>(right)] == '}')) << text;
        for (const auto& group : Commonfun::StringApBrackets(text))
            EXPECT_LT(group.size(), text.size()) << text;
        // The result is not looked at; the call only has to return normally for such texts.
        Commonfun::StringApBrackets2(text);
    });
}

}  // namespace
}  // namespace zumzum
