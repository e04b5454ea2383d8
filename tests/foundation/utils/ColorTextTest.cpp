/*
 * Checks the conversions between colours and hexadecimal text, both the bracketed tags and plain
 * codes. Text that cannot be read gives white and no error, so a caller cannot tell bad input from
 * a real white.
 */
#include "foundation/utils/ColorText.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/CommonTools.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum {
namespace {

using engine::Color;

// Compares channel by channel with a small float tolerance, and the label names the case that
// failed.
void ExpectColor(Color actual, Color expected, const std::string& what) {
    EXPECT_FLOAT_EQ(actual.r, expected.r) << what;
    EXPECT_FLOAT_EQ(actual.g, expected.g) << what;
    EXPECT_FLOAT_EQ(actual.b, expected.b) << what;
    EXPECT_FLOAT_EQ(actual.a, expected.a) << what;
}

TEST(ColorText, TagsAreLowercaseHexWithoutAlpha) {
    // Channels are scaled by 255 and cut off, not rounded: 0.5 gives 127.5 and so 7f, and 0.02
    // gives 5.1 and so 05.
    EXPECT_EQ(Commonfun::ConvertColorToString({1, 0.5f, 0, 0.2f}), "[ff7f00]");
    EXPECT_EQ(Commonfun::ConvertColorToString({0.02f, 0, 1, 1}), "[0500ff]");
    // Values are limited to the range 0 to 1 first, and a NaN becomes 00.
    EXPECT_EQ(Commonfun::ConvertColorToString({-1, 2, NAN, 1}), "[00ff00]");
}

TEST(ColorText, TagsReadBackAsOpaqueColours) {
    ExpectColor(Commonfun::ConvertStringToColor("[ff8000]"), {1, 128 / 255.0f, 0, 1}, "tag");
    ExpectColor(Commonfun::ConvertStringToColor("#FF8000"), Color::white(), "seven characters");
    ExpectColor(Commonfun::ConvertStringToColor("[gg0000]"), Color::white(), "bad digits");
    // These channels are whole steps of 1/255 (51, 102 and 153), so cutting off loses nothing and
    // the colour returns unchanged.
    Color c{0.2f, 0.4f, 0.6f, 1};
    ExpectColor(Commonfun::ConvertStringToColor(Commonfun::ConvertColorToString(c)),
                {51 / 255.0f, 102 / 255.0f, 153 / 255.0f, 1}, "round trip");
}

TEST(ColorText, HexCodesReadAlphaOnlyWhenAsked) {
    // The last pair, 80, is 128 of 255. Without the flag the same pair is ignored and the colour
    // is opaque.
    ExpectColor(CommonFunction::ConvertHexStringToColor("ff000080", true), {1, 0, 0, 128 / 255.0f}, "alpha");
    ExpectColor(CommonFunction::ConvertHexStringToColor("ff000080", false), {1, 0, 0, 1}, "no alpha");
    ExpectColor(CommonFunction::ConvertHexStringToColor("ff00", false), Color::white(), "short");
    // Asking for alpha makes eight digits necessary; six are not completed with an opaque alpha.
    ExpectColor(CommonFunction::ConvertHexStringToColor("ff0000", true), Color::white(), "alpha missing");
    // A sign is refused although common number parsers would accept "-f" as a value.
    ExpectColor(CommonFunction::ConvertHexStringToColor("-f0000", false), Color::white(), "sign");
}

TEST(ColorText, HexToColorDropsPrefixesAndTakesAlphaFromEightDigits) {
    ExpectColor(CommonTools::HexToColor("#00ff00"), {0, 1, 0, 1}, "hash");
    ExpectColor(CommonTools::HexToColor("0x0000ff80"), {0, 0, 1, 128 / 255.0f}, "0x with alpha");
    // Alpha needs a full pair of digits, so a single seventh digit is ignored and the colour is
    // opaque.
    ExpectColor(CommonTools::HexToColor("#0000ff8"), {0, 0, 1, 1}, "seven digits");
    ExpectColor(CommonTools::HexToColor(""), Color::white(), "empty");
    ExpectColor(CommonTools::HexToColor("#zz"), Color::white(), "bad");
}

}  // namespace
}  // namespace zumzum
