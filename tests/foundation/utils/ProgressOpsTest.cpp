/*
 * Pins the arithmetic helpers on lists of numbers: splitting a total, turning counts into
 * fractions, finding the band a value falls in, snapping to a nearest value and expanding
 * breakpoints. The functions take their whole input as arguments, so the cases need no set-up and
 * can run in any order. Many cases sit exactly on a bound, because the choice between strict and
 * inclusive comparison is what they fix.
 */
#include "foundation/utils/ProgressOps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/core/OrderedMap.h"

#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum {
namespace {
using Ints = std::vector<int>;
using Floats = std::vector<float>;

// The remainder is handed out from the front: 10 over 3 is 3 with 1 left, so 4, 3, 3. A negative
// remainder is dropped, and -10 over 3 sums to -9. A count of zero or less gives an empty list.
TEST(ProgressOps, AverageSplitsExactlyForNonNegativeTotals) {
    EXPECT_EQ(Commonfun::Average(10, 3), (Ints{4, 3, 3}));
    EXPECT_EQ(Commonfun::Average(0, 2), (Ints{0, 0}));
    EXPECT_EQ(Commonfun::Average(-10, 3), (Ints{-3, -3, -3}));
    EXPECT_EQ(Commonfun::Average(5, 0), Ints{});
    EXPECT_EQ(Commonfun::AverageFloat(1, 4), (Floats{0.25f, 0.25f, 0.25f, 0.25f}));
    EXPECT_EQ(Commonfun::AverageFloat(1, -1), Floats{});
}

// CountDistribute spaces its values evenly from 0 to 1; counts of 1 and 0 both give a single 0.
// ListIntToProgress divides running sums by the total: 1, 1, 2 becomes 1/4, 2/4, 4/4.
TEST(ProgressOps, FractionLists) {
    EXPECT_EQ(Commonfun::CountDistribute(1), Floats{0});
    EXPECT_EQ(Commonfun::CountDistribute(0), Floats{0});
    EXPECT_EQ(CommonFunction::CountDistribute(3), (Floats{0, 0.5f, 1}));
    EXPECT_EQ(CommonFunction::ListIntToProgress(Ints{1, 1, 2}), (Floats{0.25f, 0.5f, 1}));
    EXPECT_EQ(CommonFunction::ListIntToProgress(Ints{}), Floats{});
    // A total of 0 divides 0 by 0. NaN is not equal to itself, so the entries need isnan rather
    // than a comparison with an expected list.
    Floats zero = Commonfun::ListIntToProgress(Ints{0, 0});
    EXPECT_TRUE(std::isnan(zero[0]) && std::isnan(zero[1]));
}

// The band is the index of the last threshold that is not above the value, and -1 below the first
// one.
TEST(ProgressOps, ThresholdBandsAndProgress) {
    const Ints thresholds{10, 20, 30};
    const std::pair<int, int> bands[] = {{5, -1}, {10, 0}, {19, 0}, {25, 1}, {30, 2}, {99, 2}};
    for (auto [value, band] : bands)
        EXPECT_EQ(Commonfun::GetIndexByList(thresholds, value), band) << value;
    EXPECT_EQ(Commonfun::GetIndexByList(Ints{}, 3), -1);

    // The entries stand at equal steps of progress, here 0, 0.5 and 1, whatever their gaps. The
    // value 20 is halfway from 10 to 30, so 0.5 + 0.25. Above the list the result is held at 1,
    // but below it the first slope continues: -5 gives -0.25.
    const Ints spread{0, 10, 30};
    const std::pair<int, float> progress[] = {{20, 0.75f}, {10, 0.5f},   {30, 1},
                                              {45, 1},     {-5, -0.25f}, {0, 0}};
    for (auto [value, expected] : progress)
        EXPECT_FLOAT_EQ(CommonFunction::GetProgressByList(spread, value), expected) << value;
    EXPECT_EQ(CommonFunction::GetProgressByList(Ints{7}, 3), 0);
    EXPECT_EQ(CommonFunction::GetProgressByList(Ints{7}, 7), 1);
}

// Five marks stand at 0, 0.25, 0.5, 0.75 and 1, and the band is the last mark reached.
// IsProgressDifferent compares the bands of two values, while the Inc form holds only when the
// band rises.
TEST(ProgressOps, ProgressBands) {
    const std::pair<float, int> bands[] = {{0.3f, 1}, {0.25f, 1}, {0.2f, 0}, {1, 4}, {-0.1f, -1}, {0, 0}};
    for (auto [p, band] : bands)
        EXPECT_EQ(Commonfun::IsProgressDistribute(p, 5), band) << p;
    EXPECT_TRUE(Commonfun::IsProgressDifferent(0.2f, 0.3f, 5));
    EXPECT_FALSE(Commonfun::IsProgressDifferent(0.3f, 0.4f, 5));
    EXPECT_TRUE(CommonFunction::IsProgressDifferentInc(0.2f, 0.3f, 5));
    EXPECT_FALSE(CommonFunction::IsProgressDifferentInc(0.3f, 0.2f, 5));
}

// A value goes when it is less than the given distance from a tip. At distance 1 the values 1 and
// 3 are exactly 1 away from 2 and stay; at 1.5 they go as well.
TEST(ProgressOps, ReMoveListTipsUsesStrictBounds) {
    EXPECT_EQ(Commonfun::ReMoveListTips(Floats{1, 2, 3}, Floats{2}, 1), (Floats{1, 3}));
    EXPECT_EQ(Commonfun::ReMoveListTips(Floats{1, 2, 3, 2}, Floats{2}, 1.5f), Floats{});
    EXPECT_EQ(Commonfun::ReMoveListTips(Floats{1, 2}, Floats{}, 1), (Floats{1, 2}));
}

TEST(ProgressOps, NearestValueAndSwipeSnap) {
    // 5 is equally far from 0 and 10, and the earlier entry wins.
    EXPECT_EQ(Commonfun::FindNearestValue(Floats{0, 10}, 5), 0);
    EXPECT_EQ(Commonfun::FindNearestValue(Floats{0, 10, 7}, 8), 7);
    const Floats pages{0, -100, -200, -300};
    // A drag starts at the page `rest` and ends at `value`; 30 is the length beyond which it turns
    // a page. From 0 to -20 it falls back to 0, and from 0 to -40 it goes on to -100.
    const struct {
        float value, rest;
        bool isleft;
        float expected;
    } snaps[] = {
        {-40, 0, true, -100},      // still nearest to 0, but the drag covered more than 30
        {-60, 0, true, -100},      // already nearest to the next page
        {-20, 0, true, 0},         // too short: back
        {40, 0, true, 0},          // beyond the first page: back
        {-340, -300, true, -300},  // beyond the last page: back
        {-260, -300, true, -200}, {40, 0, false, -100},  // the other direction of travel
        {-40, 0, false, 0},
    };
    for (const auto& s : snaps)
        EXPECT_EQ(Commonfun::FindNearestValue2(pages, s.value, s.rest, 30, s.isleft), s.expected) << s.value;
    EXPECT_EQ(Commonfun::FindNearestValue2(Floats{5}, 5, 5, 0, true), 5);  // one page: nowhere else to go
}

// The difference moves by 360 when it lies outside -180..180: 10 - 350 is -340 and becomes 20.
// Both ends belong to the range, so 180 and -180 stay as they are.
TEST(ProgressOps, DiffValueWrapsOnce) {
    EXPECT_EQ(Commonfun::DiffValue(10, 350), 20);
    EXPECT_EQ(Commonfun::DiffValue(350, 10), -20);
    EXPECT_EQ(CommonFunction::DiffValue(180, 0), 180);
    EXPECT_EQ(CommonFunction::DiffValue(0, 180), -180);
    EXPECT_EQ(CommonFunction::DiffValue(720, 0), 360);  // one step only
}

// Position i moves on to the next breakpoint once i has passed the current one: with 2 and 5,
// positions 0 to 2 give 2 and later ones 5. The last breakpoint fills the rest.
TEST(ProgressOps, ChangeListExpandsBreakpoints) {
    EXPECT_EQ(Commonfun::ChangeList(Ints{2, 5}, 7), (Ints{2, 2, 2, 5, 5, 5, 5}));
    EXPECT_EQ(Commonfun::ChangeList(Ints{0, 1, 2}, 4), (Ints{0, 1, 2, 2}));  // at most one step per entry
    EXPECT_EQ(Commonfun::ChangeList(Ints{}, 3), Ints{});
    EXPECT_EQ(Commonfun::ChangeList(Ints{1}, 0), Ints{});
}

// ChangeList2 takes key minus value for each entry, so 5 - 1 and 9 - 4 give 4 and 5, then repeats
// the last result up to the count. An empty dictionary is padded with 0.
TEST(ProgressOps, ChangeList2And3AndAcrossStep) {
    const std::map<int, int> none;
    EXPECT_EQ(Commonfun::ChangeList2(none, 3), (Ints{0, 0, 0}));
    const std::map<int, int> dic{{5, 1}, {9, 4}};
    EXPECT_EQ(Commonfun::ChangeList2(dic, 4), (Ints{4, 5, 5, 5}));
    EXPECT_EQ(Commonfun::ChangeList2(dic, 1), (Ints{4, 5}));  // never cut
    engine::OrderedMap<int, int> added;                       // enumeration order, not key order
    added.Set(9, 4);
    added.Set(5, 1);
    EXPECT_EQ(Commonfun::ChangeList2(added, 3), (Ints{5, 4, 4}));
    // AcrossStep adds the steps whose keys are crossed, the upper end included: from 1 to 5 that
    // is 10 + 100. Equal or reversed ends give 0, even though key 5 has a step of its own.
    const std::map<int, int> steps{{2, 10}, {5, 100}, {6, 1000}, {9, 7}};
    EXPECT_EQ(CommonFunction::AcrossStep(1, 5, steps), 110);
    EXPECT_EQ(CommonFunction::AcrossStep(5, 5, steps), 0);
    EXPECT_EQ(CommonFunction::AcrossStep(6, 2, steps), 0);
    // (5 - 1) + steps over keys 2..5, (9 - 4) + steps over keys 5..9; padding without steps.
    EXPECT_EQ(CommonFunction::ChangeList3(dic, steps, 3), (Ints{4 + 110, 5 + 1107, 5}));
}

}  // namespace
}  // namespace zumzum
