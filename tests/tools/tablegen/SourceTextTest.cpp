/*
 * Checks the three helpers that keep table text from breaking generated C++: a name test, string
 * literals and line comments.
 */
#include "tools/tablegen/SourceText.h"

#include <gtest/gtest.h>

namespace zumzum {
namespace {

// "_Big" and "a__b" fit the letter rules but are reserved to the implementation, and NULL is a
// macro.
TEST(SourceText, IdentifiersAreAsciiNamesThatAreNotKeywordsOrReserved) {
    const struct {
        const char* name;
        bool accepted;
    } cases[] = {
        {"m_Id", true},  {"_x", true},    {"Equip2", true}, {"", false},      {"2x", false},
        {"m Id", false}, {"m-Id", false}, {"名字", false},  {"class", false}, {"int", false},
        {"_Big", false}, {"a__b", false}, {"NULL", false},  {"m_Id;", false}, {"x\"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SourceText::IsIdentifier(c.name), c.accepted) << '"' << c.name << '"';
}

// Control characters become three-digit octal escapes, which end by themselves; a hex escape would
// swallow hex digits that follow it.
TEST(SourceText, LiteralsEscapeQuotesBackslashesControlsAndTrigraphs) {
    const struct {
        const char* text;
        const char* literal;
    } cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\dir\\", "\"C:\\\\dir\\\\\""},
        {"a\tb\x7f", "\"a\\011b\\177\""},
        {"?\?=", "\"?\\?=\""},
        {"中文", "\"中文\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SourceText::Literal(c.text), c.literal) << c.text;
}

TEST(SourceText, CommentsCannotRunOntoTheNextLine) {
    EXPECT_EQ(SourceText::Comment("say \"hi\""), "say \"hi\"");
    EXPECT_EQ(SourceText::Comment("ends in \\"), "ends in \\x5c");
    EXPECT_EQ(SourceText::Comment("a ?\?/"), "a ?\\x3f/");
    EXPECT_EQ(SourceText::Comment("tab\there"), "tab\\011here");
    EXPECT_EQ(SourceText::Comment("注释"), "注释");
}

}  // namespace
}  // namespace zumzum
