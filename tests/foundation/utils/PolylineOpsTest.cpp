/*
 * Pins the operations on a path given as a list of points: its length, the fraction of the length
 * at each point, and the conversions between distance, fraction, index and position. Nearly all
 * cases use one corner path of length 20, so the numbers can be checked by hand. Lists that are
 * too short and arguments out of range have fixed results too, and these differ between functions.
 */
#include "foundation/utils/PolylineOps.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum {
namespace {
using engine::Vector3;
using Points = std::vector<Vector3>;

// (0, 0, 0) -> (10, 0, 0) -> (10, 10, 0): two legs of 10, fractions 0, 0.5, 1.
const Points kCorner{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};

TEST(PolylineOps, LengthAndFractions) {
    EXPECT_EQ(Commonfun::NavDistance(kCorner), 20);
    EXPECT_EQ(Commonfun::NavDistance(Points{{1, 1, 1}}), 0);
    EXPECT_EQ(CommonFunction::GetPointPercent(kCorner), (std::vector<float>{0, 0.5f, 1}));
    // A single point has length 0, yet its fraction is 0 and not the NaN that 0 / 0 would give.
    EXPECT_EQ(CommonFunction::GetPointPercent(Points{{3, 0, 0}}), std::vector<float>{0});
    const Points uneven{{0, 0, 0}, {0.1f, 0, 0}, {0.3f, 0, 0}, {0.7f, 0, 0}};
    EXPECT_EQ(CommonFunction::GetPointPercent(uneven).back(), 1);  // exactly 1 despite float sums
}

// Distance 15 uses up the first leg of 10 and goes 5 into the second, giving (10, 5, 0). Beyond
// the end the walk stays on the last point, and a negative distance stays on the first.
TEST(PolylineOps, PointAtADistance) {
    const std::pair<float, Vector3> walks[] = {
        {5, {5, 0, 0}},    {15, {10, 5, 0}},  {10, {10, 0, 0}},
        {25, {10, 10, 0}}, {20, {10, 10, 0}}, {-3, {0, 0, 0}},
    };
    for (auto [dis, expected] : walks) {
        EXPECT_EQ(Commonfun::GetVector3ByDis(kCorner, dis), expected) << dis;
        EXPECT_EQ(CommonFunction::GetVector3ByDis(kCorner, dis), expected) << dis;
    }
    const Points single{{4, 5, 6}};
    // The facades part ways on a single point: Commonfun gives the zero vector, CommonFunction the
    // point itself.
    EXPECT_EQ(Commonfun::GetVector3ByDis(single, 1), Vector3(0, 0, 0));
    EXPECT_EQ(CommonFunction::GetVector3ByDis(single, 1), Vector3(4, 5, 6));
    EXPECT_EQ(Commonfun::GetVector3ByDis(Points{}, 1), Vector3(0, 0, 0));
}

// The fraction 0.75 of length 20 is the distance 15. Unlike a distance, a fraction above 1 is not
// held at the end point but gives the zero vector.
TEST(PolylineOps, PointAtAFractionAndIndexOfAProgress) {
    const std::pair<float, Vector3> walks[] = {
        {0.75f, {10, 5, 0}}, {0.25f, {5, 0, 0}}, {0, {0, 0, 0}},
        {1, {10, 10, 0}},    {1.5f, {0, 0, 0}},  {-1, {0, 0, 0}},
    };
    for (auto [percent, expected] : walks)
        EXPECT_EQ(Commonfun::GetVector3ByPercent(kCorner, percent), expected);
    EXPECT_EQ(CommonFunction::GetVector3ByPercent(Points{{1, 1, 1}}, 0.5f), Vector3(0, 0, 0));

    // The index is that of the first point whose fraction is at least the progress: 0.3 and 0.5
    // give 1, 0.7 gives 2. Progress outside 0..1 gives 0.
    const std::pair<float, int> indices[] = {{0, 0}, {0.3f, 1}, {0.5f, 1}, {0.7f, 2},
                                             {1, 2}, {1.2f, 0}, {-1, 0}};
    for (auto [p, index] : indices)
        EXPECT_EQ(CommonFunction::GetPointByProgress(kCorner, p), index) << p;
}

// Selects the points whose fractions lie between the bounds and adds no interpolated ends. From 0
// to 0.6 that is the points at 0 and 0.5; the bounds 1 and 0.6 leave the last point.
TEST(PolylineOps, RangeOfPoints) {
    EXPECT_EQ(Commonfun::GetRangeVector3(kCorner, 0, 0.6f), (Points{{0, 0, 0}, {10, 0, 0}}));
    EXPECT_EQ(Commonfun::GetRangeVector3(kCorner, 1, 0.6f), (Points{{10, 10, 0}}));  // either order
    EXPECT_EQ(Commonfun::GetRangeVector3(kCorner, 0, 0.4f),
              Points{});                                             // the first point only with the second
    EXPECT_EQ(Commonfun::GetRangeVector3(kCorner, -5, 5), kCorner);  // bounds clamped to 0..1
    EXPECT_EQ(Commonfun::GetRangeVector3(Points{{1, 1, 1}}, 0, 1), Points{});
}

TEST(PolylineOps, NearestPointAndProgressOfAPoint) {
    EXPECT_EQ(Commonfun::GetNearestPoint(kCorner, {9, 1, 0}), Vector3(10, 0, 0));
    EXPECT_EQ(Commonfun::GetNearestPoint(kCorner, {5, 0, 0}), Vector3(0, 0, 0));  // first of equals
    EXPECT_EQ(Commonfun::GetNearestPoint(Points{}, {5, 0, 0}), Vector3(0, 0, 0));
    EXPECT_EQ(Commonfun::GetNearestPoint(Points{{2e7f, 0, 0}}, {0, 0, 0}),
              Vector3(0, 0, 0));  // beyond the bound

    // Progress is shared out between the neighbours of the nearest point by distance. For (10, 2,
    // 0) the nearest is the corner; its neighbours lie sqrt(104) and 8 away and have the fractions
    // 0 and 1.
    const float spread = std::sqrt(104.0f) / (std::sqrt(104.0f) + 8);  // about 0.5604
    EXPECT_NEAR(CommonFunction::GetProgressByPoint(kCorner, {10, 0, 0}, {10, 2, 0}), spread, 1e-6);
    EXPECT_NEAR(CommonFunction::GetProgressByPoint(kCorner, {10, 1e-6f, 0}, {10, 2, 0}), spread,
                1e-6);  // "equal"
    // A point that is not on the path gives 0, the same value as the start of the path.
    EXPECT_EQ(CommonFunction::GetProgressByPoint(kCorner, {3, 3, 3}, {10, 2, 0}), 0);
    // The first point stands in for its missing predecessor: distances 2 and 8 give 2 / 10 of the
    // way from 0 to 0.5, which is 0.1.
    EXPECT_NEAR(CommonFunction::GetProgressByPoint(kCorner, {0, 0, 0}, {2, 0, 0}), 0.1, 1e-6);  // prev clamps
    EXPECT_NEAR(CommonFunction::GetProgress(kCorner, {10, 2, 0}), spread, 1e-6);
    // At the other end the last point is its own successor: distances 9 and 1 give 9 / 10 of the
    // way from 0.5 to 1.
    EXPECT_NEAR(Commonfun::GetProgress(kCorner, {10, 9, 0}), 0.5f + 0.5f * 9 / 10, 1e-6);
}

}  // namespace
}  // namespace zumzum
