// Factors and percentages on whole numbers: the decimal value of the factor, never its float error, decides
// the whole result.
#include <gtest/gtest.h>

#include <limits>
#include <tuple>

#include "foundation/utils/WholeScale.h"

namespace zumzum::test {
namespace {

// Each tuple holds the factor, the value and the expected whole result, in the order in which the
// test unpacks them.
class ScaleDownTest : public ::testing::TestWithParam<std::tuple<float, double, int>> {};

TEST_P(ScaleDownTest, IsTheFloorOfTheDecimalProduct) {
    const auto [factor, value, expected] = GetParam();
    EXPECT_EQ(whole::ScaleDown(factor, value), expected);
}

// 1.15f is really about 1.14999998, so a plain product with 1000 would floor to 1149 instead of
// 1150; 1.3f with 90 is the same trap. A true fraction is still floored: 1.255 * 100 = 125.5 gives
// 125, and -1.5 goes down to -2, not towards zero.
INSTANTIATE_TEST_SUITE_P(Cases, ScaleDownTest,
                         ::testing::Values(std::make_tuple(1.1f, 100.0, 110),
                                           std::make_tuple(1.15f, 1000.0, 1150),
                                           std::make_tuple(0.3f, 10.0, 3), std::make_tuple(1.3f, 90.0, 117),
                                           std::make_tuple(0.5f, 7.0, 3), std::make_tuple(1.255f, 100.0, 125),
                                           std::make_tuple(1.0f, 10.9, 10), std::make_tuple(-0.5f, 3.0, -2),
                                           std::make_tuple(0.0f, 12345.0, 0)));

TEST(WholeScaleTest, PercentagesRaiseAndLowerExactly) {
    EXPECT_EQ(whole::RaiseByPercent(5, 200), 210);
    EXPECT_EQ(whole::RaiseByPercent(-20, 100), 80);
    EXPECT_EQ(whole::RaiseByPercent(-100, 100), 0);
    // 7 raised by 15 percent is 8.05, floored to 8. Even at 0 percent the value's own fraction is
    // cut, as the next line shows.
    EXPECT_EQ(whole::RaiseByPercent(15, 7), 8);
    EXPECT_EQ(whole::RaiseByPercent(0, 41.7), 41);
}

TEST(WholeScaleTest, ResultsOutsideTheIntRangeAreClamped) {
    // Three times the largest int does not fit, nor does twice the smallest below; each stays at
    // the limit it passed instead of wrapping round.
    EXPECT_EQ(whole::ScaleDown(3.0f, std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
    EXPECT_EQ(whole::RaiseByPercent(100, std::numeric_limits<int>::min()), std::numeric_limits<int>::min());
}

}  // namespace
}  // namespace zumzum::test
