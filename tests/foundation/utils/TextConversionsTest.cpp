/*
 * Checks how texts and loosely typed values become numbers, flags, vectors and lists through the
 * Commonfun and CommonFunction facades. Typed tests run the same expectations against both, while
 * plain tests cover what only one offers or where their log lines differ. Bad input gives zero or
 * false instead of throwing. What varies is the logging: the integer tests expect silence, while
 * failed float and double conversions write an error line. A LogCapture is therefore created
 * before the conversions whose log output is checked.
 */
#include "foundation/utils/TextConversions.h"

#include <gtest/gtest.h>

#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"
#include "support/LogCapture.h"

namespace zumzum {
namespace {

// Empty fixture that carries the facade type. Inside each typed test TypeParam is Commonfun in one
// run and CommonFunction in the other.
template <class Facade>
class ConversionsOnBothFacades : public ::testing::Test {};
using Facades = ::testing::Types<Commonfun, CommonFunction>;
TYPED_TEST_SUITE(ConversionsOnBothFacades, Facades);

TYPED_TEST(ConversionsOnBothFacades, IntegersGiveZeroOnBadTextAndNeverReachThePlatformLog) {
    // Surrounding spaces and a sign are accepted, while a fraction or a comma makes the whole text
    // invalid. Overflow is not clamped: 2147483647 is read as it is, and one more gives 0.
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {" ", 0},
        {" 12 ", 12},
        {"+7", 7},
        {"-7", -7},
        {"1.5", 0},
        {"2147483647", 2147483647},
        {"2147483648", 0},
        {"abc", 0},
        {"1,000", 0},
    };
    test::LogCapture log;
    for (const auto& [text, value] : cases)
        EXPECT_EQ(TypeParam::ConvertInt(text), value) << '"' << text << '"';
    EXPECT_TRUE(log.lines.empty());
}

TYPED_TEST(ConversionsOnBothFacades, OtherIntegerWidthsKeepTheirRanges) {
    test::LogCapture log;
    // A negative text gives 0 and does not wrap round to 4294967295.
    EXPECT_EQ(TypeParam::ConvertUint("-1"), 0u);
    EXPECT_EQ(TypeParam::ConvertUint("4294967295"), 4294967295u);
    EXPECT_EQ(TypeParam::ConvertUint(""), 0u);
    // This is 2 to the power 33, too large for 32 bits, so it shows that the value is not narrowed
    // on the way.
    EXPECT_EQ(TypeParam::ConvertLong("8589934592"), 8589934592);
    EXPECT_EQ(TypeParam::ConvertLong("x"), 0);
    EXPECT_TRUE(log.lines.empty());
}

TEST(TextConversions, ByteReadsOnlyUpTo255) {
    EXPECT_EQ(CommonFunction::ConvertByte("255"), 255);
    // One past the largest byte gives 0, which is also what plain truncation would give; the -1
    // case tells them apart, since truncation would give 255.
    EXPECT_EQ(CommonFunction::ConvertByte("256"), 0);
    EXPECT_EQ(CommonFunction::ConvertByte("-1"), 0);
}

TYPED_TEST(ConversionsOnBothFacades, FloatsReadPointExponentAndSeparators) {
    test::LogCapture log;
    EXPECT_FLOAT_EQ(TypeParam::Convertfloat("2.5"), 2.5f);
    EXPECT_FLOAT_EQ(TypeParam::Convertfloat("1e3"), 1000.0f);
    // Unlike the integer conversions, floats allow a comma as a group separator, so " -1,234.5 "
    // reads as -1234.5.
    EXPECT_FLOAT_EQ(TypeParam::Convertfloat(" -1,234.5 "), -1234.5f);
    EXPECT_DOUBLE_EQ(TypeParam::ConvertDouble("0.1"), 0.1);
    EXPECT_TRUE(log.lines.empty());
}

// Three failures must give three lines in call order. Commonfun quotes the offending text, even
// when it is empty, while CommonFunction writes a fixed line.
TEST(TextConversions, EachFacadeWritesItsOwnFloatLineEvenForTheEmptyText) {
    test::LogCapture log;
    EXPECT_EQ(Commonfun::Convertfloat("abc"), 0.0f);
    EXPECT_EQ(Commonfun::Convertfloat(""), 0.0f);
    EXPECT_EQ(CommonFunction::Convertfloat("abc"), 0.0f);
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.lines[0].text, "尝试将 \"abc\" <string>强转<float>失败   ");
    EXPECT_EQ(log.lines[1].text, "尝试将 \"\" <string>强转<float>失败   ");
    EXPECT_EQ(log.lines[2].text, "--(⊙︿⊙)--<string>强转<float>失败");
}

TYPED_TEST(ConversionsOnBothFacades, DoubleFailureIsOnThePlatformErrorLog) {
    test::LogCapture log;
    EXPECT_EQ(TypeParam::ConvertDouble("1.5x"), 0.0);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.lines[0].text, "--(⊙︿⊙)--<string>强转<double>失败");
}

TYPED_TEST(ConversionsOnBothFacades, OnlyTheTextOneIsTrue) {
    // The comparison is exact: no trimming, no numeric reading and no words, so " 1", "01" and
    // "true" are all false.
    const std::pair<const char*, bool> cases[] = {{"1", true},   {"true", false}, {"True", false},
                                                  {"01", false}, {" 1", false},   {"", false}};
    for (const auto& [text, flag] : cases)
        EXPECT_EQ(TypeParam::ConvertBool(text), flag) << '"' << text << '"';
}

TYPED_TEST(ConversionsOnBothFacades, AnyValueToIntGoesThroughItsText) {
    test::LogCapture log;
    EXPECT_EQ(TypeParam::ConvertInt2(5), 5);
    EXPECT_EQ(TypeParam::ConvertInt2("12"), 12);
    // The value is turned into text first, so 2.5f becomes a fraction and gives 0, while 3.0 is
    // written without one and gives 3. The 64-bit value overflows an int, and true has no numeric
    // text, so both give 0.
    EXPECT_EQ(TypeParam::ConvertInt2(2.5f), 0);
    EXPECT_EQ(TypeParam::ConvertInt2(3.0), 3);
    EXPECT_EQ(TypeParam::ConvertInt2(int64_t{8589934592}), 0);
    EXPECT_EQ(TypeParam::ConvertInt2(true), 0);
    EXPECT_TRUE(log.lines.empty());
}

TYPED_TEST(ConversionsOnBothFacades, AnyValueToFloatTakesFloatsIntsAndTextsOnly) {
    test::LogCapture log;
    EXPECT_FLOAT_EQ(TypeParam::Convertfloat2(2.5f), 2.5f);
    EXPECT_FLOAT_EQ(TypeParam::Convertfloat2(3), 3.0f);
    EXPECT_FLOAT_EQ(TypeParam::Convertfloat2("0.5"), 0.5f);
    EXPECT_TRUE(log.lines.empty());
    // A double is refused even though 2.5 would fit in a float, and so is a bool. Each refusal
    // gives 0 and writes one error line.
    EXPECT_EQ(TypeParam::Convertfloat2(2.5), 0.0f);
    EXPECT_EQ(TypeParam::Convertfloat2(true), 0.0f);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].text, "--(⊙︿⊙)--<obj>强转<float>失败  输入格式不对");
    EXPECT_EQ(log.lines[0].level, engine::LogLevel::Error);
}

// A text passed as a loose value goes through the facade's own float conversion, so a failure
// writes that facade's line and not the one about a wrong input format.
TEST(TextConversions, AFloatTextThatFailsInsideAnyValueWritesTheFacadesLine) {
    test::LogCapture log;
    Commonfun::Convertfloat2("x");
    CommonFunction::Convertfloat2("x");
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].text, "尝试将 \"x\" <string>强转<float>失败   ");
    EXPECT_EQ(log.lines[1].text, "--(⊙︿⊙)--<string>强转<float>失败");
}

TEST(TextConversions, VectorComponentsReadInOrderAndFailAlone) {
    test::LogCapture log;
    // Only the middle component fails: it becomes 0 and logs one line, while 1 and 3.5 are kept.
    EXPECT_EQ(Commonfun::String2Vector3("1", "y", "3.5"), engine::Vector3(1, 0, 3.5f));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, "尝试将 \"y\" <string>强转<float>失败   ");
}

TEST(TextConversions, ListsKeepLengthAndOrder) {
    test::LogCapture log;
    // A bad entry becomes 0 in its own place instead of being dropped, so {"1", "x", "3"} gives
    // {1, 0, 3} and indexes still line up with the source list.
    EXPECT_EQ(CommonFunction::ListStringToListInt({"1", "x", "3"}), (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(Commonfun::ListStringToListFloat({"1.5", "", "-2"}), (std::vector<float>{1.5f, 0, -2}));
    EXPECT_TRUE(Commonfun::ListStringToListInt({}).empty());
}

}  // namespace
}  // namespace zumzum
