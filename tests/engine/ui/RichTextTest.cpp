/*
 * Checks how marked-up label text is cut into runs, stretches that share one colour and size, and
 * how colour values are read. Tables of input and expected output go straight to RichText; the
 * last test goes through a Text label, whose rich text switch decides whether tags are parsed at
 * all.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Text.h"

namespace engine {
namespace {

// Half opacity makes the label's factor visible: an opaque tag colour must come out at 0.5, and
// one with alpha 0x80 at 128 / 255 * 0.5, about 0.25.
constexpr Color kLabel{0.5f, 0.5f, 0.5f, 0.5f};
constexpr Color kRed{1, 0, 0, 0.5f};  // a tag's colour keeps the label's opacity as a factor

TEST(RichTextTest, RunsFollowColourAndSizeTagsNestedOrNot) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    // Closing a tag returns to the enclosing value, so z is red again after the blue y.
    // Neighbouring pieces of equal style join into one run, and a tag pair around nothing leaves
    // none.
    const Case cases[] = {
        {"plain", {{"plain", kLabel, 20}}},
        {"<color=#FF0000>3</color> gold", {{"3", kRed, 20}, {" gold", kLabel, 20}}},
        {"<color=red>3</color>", {{"3", kRed, 20}}},
        {"<color=#00FF0080>half</color>", {{"half", {0, 1, 0, 128.0f / 255 * 0.5f}, 20}}},
        {"a<size=40>b<color=red>c</color>d</size>e",
         {{"a", kLabel, 20}, {"b", kLabel, 40}, {"c", kRed, 40}, {"d", kLabel, 40}, {"e", kLabel, 20}}},
        {"<color=red>x<color=#0000FF>y</color>z</color>",
         {{"x", kRed, 20}, {"y", {0, 0, 1, 0.5f}, 20}, {"z", kRed, 20}}},
        {"<b>bold</b> and <i>slanted</i>", {{"bold and slanted", kLabel, 20}}},
        {"<color=#zzzzzz>odd</color>", {{"odd", kLabel, 20}}},
        {"<size=-3>odd</size><size=big>too</size>", {{"oddtoo", kLabel, 20}}},
        {"</color>unopened</size>", {{"unopened", kLabel, 20}}},
        {"<color=red>unclosed", {{"unclosed", kRed, 20}}},
        {"<color>no value</color>", {{"<color>no value", kLabel, 20}}},
        {"<u>not ours</u>", {{"<u>not ours</u>", kLabel, 20}}},
        {"<color=red></color>", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RichText::Runs(c.text, kLabel, 20), c.runs) << c.text;
}

TEST(RichTextTest, ColoursByCodeOrName) {
    struct Case {
        const char* value;
        std::optional<Color> color;
    };
    // Hex digits may be in either case, but a code needs the # and six or eight digits. The + case
    // would slip through a number parser that accepts a sign.
    const Case cases[] = {
        {"#FFC400", Color{1, 196.0f / 255, 0, 1}},
        {"#ffc400", Color{1, 196.0f / 255, 0, 1}},
        {"#FF000000", Color{1, 0, 0, 0}},
        {"yellow", Color{1, 1, 0, 1}},
        {"white", Color{1, 1, 1, 1}},
        {"Yellow", std::nullopt},
        {"#FFC40", std::nullopt},
        {"#FFC4000", std::nullopt},
        {"#GGC400", std::nullopt},
        {"FFC400", std::nullopt},
        {"#+1C400", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RichText::ParseColor(c.value), c.color) << c.value;
}

TEST(RichTextTest, ALabelWithoutRichTextIsOneRunAsWritten) {
    Text text;
    text.SetText("<color=red>kept</color>");
    text.SetFontSize(30);
    text.SetColor(kLabel);
    text.SetSupportRichText(false);
    EXPECT_EQ(text.Runs(), (std::vector<TextRun>{{"<color=red>kept</color>", kLabel, 30}}));
    // The switch alone changes the runs; the text is not set again.
    text.SetSupportRichText(true);
    EXPECT_EQ(text.Runs(), (std::vector<TextRun>{{"kept", kRed, 30}}));
    text.SetText("");
    EXPECT_TRUE(text.Runs().empty());
}

}  // namespace
}  // namespace engine
