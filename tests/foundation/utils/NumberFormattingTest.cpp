#include "foundation/utils/NumberFormatting.h"

#include <gtest/gtest.h>

#include <limits>

#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

TEST(NumberFormatting, ShortNumbersRoundTheExactQuotientHalfUp) {
    const std::pair<int, const char*> cases[] = {
        {9999, "9999"},
        {10000, "10.0K"},
        {12345, "12.3K"},
        {12349, "12.3K"},
        {12350, "12.4K"},
        {10250, "10.3K"},
        {10049, "10.0K"},
        {99949, "99.9K"},
        {99950, "100K"},
        {99999, "100K"},
        {123456, "123K"},
        {999960, "1000K"},
        {1234567, "1234K"},
        {9999999, "10000K"},
        {10000000, "10.0M"},
        {12345678, "12.3M"},
        {12350000, "12.4M"},
        {kIntMax, "2147M"},
        {0, "0"},
        {-50000, "-50000"},
        {kIntMin, "-2147483648"},
    };
    for (const auto& [num, text] : cases)
        EXPECT_EQ(CommonFunction::NumberUnit(num), text) << num;
}

TEST(NumberFormatting, ThousandsSeparatorsCountFromTheRight) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {123456, "123,456"},
        {1234567, "1,234,567"},
        {-1, "-1"},
        {-999, "-999"},
        {-1000, "-1,000"},
        {-1234567, "-1,234,567"},
        {kIntMax, "2,147,483,647"},
        {kIntMin, "-2,147,483,648"},
    };
    for (const auto& [num, text] : cases)
        EXPECT_EQ(Commonfun::Num2String(num), text) << num;
}

TEST(NumberFormatting, FloatTextsCutToTwoDecimals) {
    const std::pair<float, const char*> cases[] = {
        {1234.5f, "1,234.50"},
        {2.25f, "2.25"},
        {0.1f, "0.10"},
        {0.05f, "0.05"},
        {7, "7.00"},
        {0.999f, "0.99"},
        {1234567.0f, "1,234,567.00"},
        {-1.5f, "-1.50"},
        {-0.05f, "-0.05"},
        {3e9f, "3,000,000,000.00"},
    };
    for (const auto& [num, text] : cases)
        EXPECT_EQ(Commonfun::Float2String(num), text) << num;
}

TEST(NumberFormatting, SizesAreFloatMegabytesRoundedToTwoDecimals) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0.00MB"},         {1048576, "1.00MB"}, {1572864, "1.50MB"},
        {1179648, "1.13MB"},  // exactly 1.125: the half goes up
        {1174405, "1.12MB"},  // just below 1.12
        {5242, "0.00MB"},      {5243, "0.01MB"},    {10485760000, "10000.00MB"},
        {-1572864, "-1.50MB"},
    };
    for (const auto& [size, text] : cases) {
        EXPECT_EQ(Commonfun::FormatSizeMB(size), text) << size;
        EXPECT_EQ(CommonFunction::FormatSizeMB(size), text) << size;
    }
}

TEST(NumberFormatting, PercentagesCutTowardZeroAndStopAtHundred) {
    EXPECT_EQ(Commonfun::PercentDes(1, 3), "33%");
    EXPECT_EQ(Commonfun::PercentDes(50, 200), "25%");
    EXPECT_EQ(Commonfun::PercentDes(200, 200), "100%");
    EXPECT_EQ(Commonfun::PercentDes(300, 200), "100%");
    EXPECT_EQ(Commonfun::PercentDes(-1, 3), "-33%");
    EXPECT_EQ(Commonfun::PercentDes(kIntMax - 1, kIntMax), "99%");
    EXPECT_EQ(Commonfun::PercentDes(-5, 0), "0%");
}

TEST(NumberFormatting, PaddedTexts) {
    EXPECT_EQ(CommonFunction::IntToString(7, 3), "007");
    EXPECT_EQ(CommonFunction::IntToString(1234, 3), "1234");
    EXPECT_EQ(CommonFunction::IntToString(-5, 3), "-05");
    EXPECT_EQ(CommonFunction::IntToString(5, 0), "5");
    EXPECT_EQ(Commonfun::FormatString("abc", 5), "abc  ");
    EXPECT_EQ(Commonfun::FormatString("abc", 2), "ab");
    EXPECT_EQ(Commonfun::FormatString("abc", -1), "");
    EXPECT_EQ(Commonfun::FormatString(42, 4), "42  ");
    EXPECT_EQ(Commonfun::FormatString(2.5f, 2), "2.");
    EXPECT_EQ(Commonfun::FormatString("天下无敌", 2), "天下");
    EXPECT_EQ(Commonfun::FormatString("天", 3), "天  ");
}

TEST(NumberFormatting, TerminatorIsRemovedOnlyAtTheEnd) {
    using namespace std::string_literals;
    EXPECT_EQ(Commonfun::RemoveTerminate("abc\0"s), "abc");
    EXPECT_EQ(Commonfun::RemoveTerminate("a\0b"s), "a\0b"s);
    EXPECT_EQ(Commonfun::RemoveTerminate("abc"), "abc");
    EXPECT_EQ(Commonfun::RemoveTerminate(""), "");
}

}  // namespace
}  // namespace zumzum
