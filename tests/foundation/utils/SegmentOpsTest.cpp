#include "foundation/utils/SegmentOps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum {
namespace {
using engine::Vector2;
using engine::Vector3;

TEST(SegmentOps, CrossingOfTwoDimensionalSegments) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        Vector2 a, b, c, d;
        bool crossing;
    } cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},
        {{0, 1}, {2, 1}, {0, 3}, {2, 3}, false},  // parallel: taken to meet at the origin
        {{0, 0}, {2, 0}, {2, 0}, {2, 2}, true},   // touching at an end counts
        {{0, 0}, {1, 1}, {3, 0}, {0, 3}, false},  // the lines cross beyond the first segment
        {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, true},
        {{0, 0}, {nan, 1}, {0, 1}, {1, 0}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Commonfun::IsCrossingLine(c.a, c.b, c.c, c.d), c.crossing) << c.c.x << ", " << c.c.y;
        // The same segments laid in the x-z plane.
        auto lay = [](Vector2 p) { return Vector3(p.x, 9, p.y); };
        EXPECT_EQ(CommonFunction::IsCrossingLineV3(lay(c.a), lay(c.b), lay(c.c), lay(c.d)), c.crossing);
    }
}

TEST(SegmentOps, IntersectionOfThreeDimensionalSegments) {
    const struct {
        Vector3 a, b, c, d;
        bool intersecting;
    } cases[] = {
        {{0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, true},
        {{0, 0, 0}, {2, 2, 2}, {0, 2, 0}, {2, 0, 2}, true},    // crossing off the axis planes
        {{0, 0, 0}, {2, 2, 0}, {0, 2, 1}, {2, 0, 1}, false},   // not coplanar
        {{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}, false},   // parallel
        {{0, 0, 0}, {1, 1, 0}, {3, 0, 0}, {0, 3, 0}, false},   // the lines meet beyond a-b
        {{0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {1, 2, 0}, false},   // c on a-b: not strictly opposite
        {{0, 0, 0}, {1, 0, 0}, {5, -1, 0}, {5, 1, 0}, false},  // boxes apart
    };
    for (const auto& c : cases)
        EXPECT_EQ(Commonfun::TryGetIntersectPoint(c.a, c.b, c.c, c.d), c.intersecting)
            << c.c.x << ", " << c.c.y << ", " << c.c.z;
}

TEST(SegmentOps, PointToSegmentDistance) {
    const struct {
        Vector3 p1, p2, position;
        double distance;
    } cases[] = {
        {{0, 0}, {10, 0}, {5, 3}, 3},         {{0, 0}, {10, 0}, {-4, 3}, 5},  // nearest to the first end
        {{0, 0}, {10, 0}, {13, 4}, 5},        {{0, 0}, {10, 0}, {0, 0}, 0},
        {{0, 0}, {10, 0}, {10, 0}, 0},        {{2, 2}, {2, 2}, {5, 6}, 5},  // a zero-length segment
        {{0, 0, 0}, {0, 0, 4}, {0, 2, 2}, 2},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CommonFunction::pointToLine(c.p1, c.p2, c.position), c.distance, 1e-5)
            << c.position.x << ", " << c.position.y;
}

}  // namespace
}  // namespace zumzum
