#include "foundation/utils/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include "support/TextEnumeration.h"

namespace zumzum {
namespace {

struct IntegerCase {
    const char* text;
    std::optional<int32_t> value;
};

TEST(NumberText, IntegersFollowTheStrictIntegerRules) {
    const IntegerCase cases[] = {
        {"0", 0},
        {"12", 12},
        {" 12 ", 12},
        {"\t\n12\r\v\f", 12},
        {"+7", 7},
        {"-7", -7},
        {"-0", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"+", std::nullopt},
        {"- 5", std::nullopt},
        {"1.5", std::nullopt},
        {"1,000", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"1 2", std::nullopt},
        {"++1", std::nullopt},
        {"5-", std::nullopt},
        {"x", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText::ParseInteger<int32_t>(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, EachIntegerTypeKeepsItsOwnRange) {
    EXPECT_EQ(NumberText::ParseInteger<uint32_t>("4294967295"), 4294967295u);
    EXPECT_EQ(NumberText::ParseInteger<uint32_t>("4294967296"), std::nullopt);
    EXPECT_EQ(NumberText::ParseInteger<uint32_t>("-1"), std::nullopt);
    EXPECT_EQ(NumberText::ParseInteger<uint32_t>("-0"), 0u);
    EXPECT_EQ(NumberText::ParseInteger<uint8_t>("255"), 255);
    EXPECT_EQ(NumberText::ParseInteger<uint8_t>("256"), std::nullopt);
    EXPECT_EQ(NumberText::ParseInteger<int64_t>("9223372036854775807"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(NumberText::ParseInteger<int64_t>("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(NumberText::ParseInteger<int64_t>("9223372036854775808"), std::nullopt);
    EXPECT_EQ(NumberText::ParseInteger<int64_t>("18446744073709551616"), std::nullopt);
}

struct FloatCase {
    const char* text;
    std::optional<double> value;
};

TEST(NumberText, FloatsAddPointExponentAndGroupSeparators) {
    const FloatCase cases[] = {
        {"2.5", 2.5},
        {" -2.5 ", -2.5},
        {"+.5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"2.5e-1", 0.25},
        {"1,234.5", 1234.5},
        {"1,2,3", 123},
        {"1,,2", 12},
        {"1,", 1},
        {"0,5", 5},
        {"1e-50", 0},
        {"0.000000000000000000000000000000000000000000000001", 0},
        {"", std::nullopt},
        {" ", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {",5", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1.5,2", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"e3", std::nullopt},
        {"1e3.5", std::nullopt},
        {"1e40", std::nullopt},
        {"1e99999999999999999999", std::nullopt},
        {"Infinity", std::nullopt},
        {"NaN", std::nullopt},
        {"0x1p3", std::nullopt},
        {"1 .5", std::nullopt},
    };
    for (const auto& c : cases) {
        auto value = NumberText::ParseFloat(c.text);
        ASSERT_EQ(value.has_value(), c.value.has_value()) << '"' << c.text << '"';
        if (value) {
            EXPECT_FLOAT_EQ(*value, static_cast<float>(*c.value)) << '"' << c.text << '"';
        }
    }
    EXPECT_EQ(NumberText::ParseDouble("1e40"), 1e40);
    EXPECT_EQ(NumberText::ParseDouble("1e309"), std::nullopt);
    EXPECT_EQ(NumberText::ParseDouble("0.1"), 0.1);
}

TEST(NumberText, FloatsWriteTheShortestTextThatReadsBack) {
    const std::pair<float, const char*> floats[] = {
        {0.0f, "0"},
        {2.5f, "2.5"},
        {-2.5f, "-2.5"},
        {0.1f, "0.1"},
        {1.0f / 3, "0.33333334"},
        {100000.0f, "100000"},
        {1234567.0f, "1234567"},
        {1e7f, "1E+07"},
        {1.5e20f, "1.5E+20"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {-3.25e-6f, "-3.25E-06"},
    };
    for (const auto& [value, text] : floats)
        EXPECT_EQ(NumberText::FloatText(value), text);
    EXPECT_EQ(NumberText::DoubleText(0.1), "0.1");
    EXPECT_EQ(NumberText::DoubleText(1e14), "100000000000000");
    EXPECT_EQ(NumberText::DoubleText(1e15), "1E+15");
    EXPECT_EQ(NumberText::DoubleText(std::nan("")), "NaN");
    EXPECT_EQ(NumberText::DoubleText(-INFINITY), "-Infinity");
    EXPECT_EQ(NumberText::IntegerText(-42), "-42");
}

// A numpunct with "," as the decimal point and "." between groups, as in German.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(NumberText, ReadsAndWritesTheSameUnderAnotherGlobalLocale) {
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // Where the machine has a German C locale, switch the C library too.
    std::string previousC = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(NumberText::ParseFloat("1,234.5"), 1234.5f);
    EXPECT_EQ(NumberText::ParseDouble("2.5"), 2.5);
    EXPECT_EQ(NumberText::FloatText(2.5f), "2.5");
    EXPECT_EQ(NumberText::DoubleText(1234.5), "1234.5");
    EXPECT_EQ(NumberText::ParseInteger<int32_t>("1.000"), std::nullopt);
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previous);
}

TEST(NumberText, EveryShortTextReadsInsideItsBoundsAndAgreesAcrossTypes) {
    test::ForEachText("1-.,e +", 6, [](std::string_view text) {
        auto integer = NumberText::ParseInteger<int32_t>(text);
        auto single = NumberText::ParseFloat(text);
        auto wide = NumberText::ParseDouble(text);
        // Every integer text is a float text of the same value; float and double differ only in range.
        if (integer) {
            EXPECT_EQ(single, static_cast<float>(*integer)) << text;
        }
        EXPECT_EQ(single.has_value(), wide && std::fabs(*wide) < 3e38) << text;
    });
}

}  // namespace
}  // namespace zumzum
