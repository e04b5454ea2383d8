#include "foundation/utils/EscapeText.h"

#include <gtest/gtest.h>

#include "foundation/utils/Commonfun.h"
#include "support/TextEnumeration.h"

namespace zumzum {
namespace {

TEST(EscapeText, UnicodeEscapesBecomeUtf8Characters) {
    const std::pair<const char*, const char*> cases[] = {
        {"\\u5929", "天"},
        {"a\\u0041b", "aAb"},
        {"\\u00e9\\u00E9", "éé"},
        {"\\ud83d\\ude00", "😀"},
        {"\\ud83dx", "\xEF\xBF\xBDx"},
        {"\\ude00", "\xEF\xBF\xBD"},
        {"\\u12", "\\u12"},
        {"\\u12g4", "\\u12g4"},
        {"\\U0041", "\\U0041"},
        {"\\\\u0041", "\\A"},
        {"plain", "plain"},
    };
    for (const auto& [source, text] : cases)
        EXPECT_EQ(Commonfun::Static_Unicode2String(source), text) << source;
}

TEST(EscapeText, EveryShortTextIsReadInsideItsBounds) {
    test::ForEachText("\\ud8c0", 7, [](std::string_view text) { Commonfun::Static_Unicode2String(text); });
}

}  // namespace
}  // namespace zumzum
