// A weight list is refused when the draw, which cuts each weight to a whole number, can pick only one of its
// entries by accident.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/tables/WeightListCheck.h"

namespace zumzum::test {
namespace {

// A problem of nullopt means the list is accepted; otherwise the whole message must match.
struct FloatCase {
    const char* what;
    std::size_t entries;
    std::vector<float> weights;
    std::optional<std::string> problem;
};

TEST(WeightListCheck, FloatWeightsAsTheDrawCutsThem) {
    // The rows also fix which message wins when several would fit. The weights 0.7 and 0.3 both
    // cut to 0, yet the fraction is reported and not the zero sum; -1 beside 5 is reported as
    // negative and not as a single usable entry. A zero is fine as long as two other weights stay
    // above it, and messages count entries from 1.
    const FloatCase cases[] = {
        {"whole weights", 2, {70, 30}, std::nullopt},
        {"a zero weight beside two others", 3, {50, 0, 20}, std::nullopt},
        {"one entry with a weight", 1, {100}, std::nullopt},
        {"no entries", 0, {}, std::nullopt},
        {"fractions", 2, {0.7f, 0.3f}, "the weight 0.7 is not a whole number (the draw cuts it)"},
        {"a fraction above 1", 2, {2.5f, 3}, "the weight 2.5 is not a whole number (the draw cuts it)"},
        {"all zero",
         3,
         {0, 0, 0},
         "its whole-number weights add up to 0, so it always picks its first entry"},
        {"one entry with weight 0",
         1,
         {0},
         "its whole-number weights add up to 0, so it always picks its first entry"},
        {"all but one zero", 3, {0, 5, 0}, "only entry 2 of 3 has a whole-number weight above 0"},
        {"fewer weights than entries", 3, {50, 50}, "3 entries but 2 weights"},
        {"a negative weight", 2, {-1, 5}, "the negative weight -1"},
    };
    for (const FloatCase& c : cases)
        EXPECT_EQ(WeightListCheck::Problem(c.entries, c.weights), c.problem) << c.what;
}

TEST(WeightListCheck, IntegerWeightsFollowTheSameRules) {
    // Two weights above 0 leave the draw a real choice, so there is no problem to report.
    EXPECT_EQ(WeightListCheck::Problem(2, std::vector<int>{80, 20}), std::nullopt);
    EXPECT_EQ(WeightListCheck::Problem(2, std::vector<int>{100, 0}),
              "only entry 1 of 2 has a whole-number weight above 0");
    // Refused although there is just one entry to pick: the rule looks at the sum of the weights,
    // not at the outcome.
    EXPECT_EQ(WeightListCheck::Problem(1, std::vector<int>{0}),
              "its whole-number weights add up to 0, so it always picks its first entry");
}

}  // namespace
}  // namespace zumzum::test
