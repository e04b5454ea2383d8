/*
 * Checks the angle helpers: snapping a normal to an axis, bearings between directions or
 * positions, angle differences and turning one object to another. Bearings are in degrees, with up
 * at 360, and grow clockwise through right at 90, down at 180 and left at 270. The vector tests
 * need no engine; those on transforms use a fixture that places nodes by world position. The
 * helpers exist in two classes, and the tests call now one and now the other.
 */
#include "foundation/utils/AngleOps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"
#include "support/EngineTest.h"

namespace zumzum {
namespace {
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// One rule covers the table: x wins only if its magnitude is strictly larger, otherwise y does,
// and the result is 1 for a value of 0 or above and -1 for anything else. Comparisons with NaN are
// false, which sends such cases to y and makes a NaN there -1.
TEST(AngleOps, NormalFixSnapsToTheDominantAxis) {
    const struct {
        Vector2 normal, expected;
    } cases[] = {
        {{0.6f, 0.8f}, {0, 1}},
        {{-0.8f, 0.6f}, {-1, 0}},
        {{0.8f, -0.6f}, {1, 0}},
        {{0.1f, -0.9f}, {0, -1}},
        {{0.5f, -0.5f}, {0, -1}},  // equal magnitudes go to y
        {{-0.5f, 0.5f}, {0, 1}},
        {{-0.5f, -0.5f}, {0, -1}},
        {{0, 0}, {0, 1}},
        {{-0.0f, -0.0f}, {0, 1}},  // negative zero counts as 0 and above
        {{-1, -0.0f}, {-1, 0}},
        {{kNaN, 0.5f}, {0, 1}},  // a NaN never dominates
        {{1, kNaN}, {0, -1}},
        {{kNaN, kNaN}, {0, -1}},  // the sign of NaN is -1
        {{std::numeric_limits<float>::infinity(), 1e30f}, {1, 0}},
    };
    for (const auto& c : cases) {
        Vector2 fixed = CommonFunction::NormalFix(c.normal);
        EXPECT_EQ(fixed, c.expected) << c.normal.x << ", " << c.normal.y;
        // Looks at the axis expected to be 0. Equality cannot tell -0 from +0, so the sign bit is
        // tested separately.
        float dropped = c.expected.x == 0 ? fixed.x : fixed.y;
        EXPECT_FALSE(std::signbit(dropped));  // the dropped axis is a plain +0
    }
}

// A component is dropped if its sign is opposite to that of start minus contact on the same axis;
// what is left is snapped as above. For start (2, 3) the difference is (1, 1), so (-0.6, -0.8)
// loses both parts and the zero vector snaps to (0, 1). Without the start it would be (0, -1).
TEST(AngleOps, NormalFixOfAHitDropsComponentsPointingAwayFromTheStart) {
    const Vector2 contact{1, 2};
    const struct {
        Vector2 start, normal, expected;
    } cases[] = {
        {{0, 0}, {0.6f, -0.8f}, {0, -1}},   // x points away and is dropped
        {{5, 0}, {0.8f, -0.6f}, {1, 0}},    // both face the start
        {{1, 0}, {0.8f, -0.6f}, {1, 0}},    // same x as the contact: x stays
        {{0, 0}, {0.6f, 0.8f}, {0, 1}},     // both dropped
        {{2, 3}, {-0.6f, -0.8f}, {0, 1}},   // both dropped from the other side
        {{0, 5}, {-0.9f, -0.1f}, {-1, 0}},  // y dropped
        {{0, 2}, {-0.1f, 0.9f}, {0, 1}},    // same y: y stays
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommonFunction::NormalFix(c.start, contact, c.normal), c.expected)
            << "start " << c.start.x << ", " << c.start.y;
}

TEST(AngleOps, BearingsRunFromUpTowardsRight) {
    EXPECT_EQ(Commonfun::XYToAngle({0, 1}), 360);  // not 0
    EXPECT_NEAR(Commonfun::XYToAngle({1, 0}), 90, 1e-4);
    EXPECT_NEAR(CommonFunction::XYToAngle({0, -1}), 180, 1e-4);
    EXPECT_NEAR(CommonFunction::XYToAngle({-1, 0}), 270, 1e-4);
    // The reverse direction: x is the sine and y the cosine of the bearing, times the force.
    Vector2 right = CommonFunction::AngleForceToXY(90, 2);
    EXPECT_NEAR(right.x, 2, 1e-6);
    EXPECT_NEAR(right.y, 0, 1e-6);
    // The list has 360 but not 0, because straight up reads back as 360.
    for (float angle : {10.0f, 135.0f, 200.0f, 359.0f, 360.0f})
        EXPECT_NEAR(Commonfun::XYToAngle(Commonfun::AngleForceToXY(angle, 3)), angle, 1e-3) << angle;
}

TEST(AngleOps, AngleDifferenceWrapsOnce) {
    // The plain difference is 340, more than half a turn, so the result is 360 - 340 = 20.
    EXPECT_EQ(Commonfun::AngleDifference(350, 10), 20);
    EXPECT_EQ(Commonfun::AngleDifference(10, 350), 20);
    EXPECT_EQ(CommonFunction::AngleDifference(0, 180), 180);
    EXPECT_EQ(CommonFunction::AngleDifference(30, 50), 20);
    // The correction is applied once, so 720 gives |360 - 720| = 360. Inputs should be no more
    // than a full turn apart.
    EXPECT_EQ(CommonFunction::AngleDifference(0, 720), 360);  // one step only
}

class AngleOpsOnNodes : public test::EngineTest {
  protected:
    static Transform* Node(Vector3 position, Transform* parent = nullptr) {
        Transform* t = engine::GameObject::Create("node", parent)->transform();
        // Set after the parent, and in world space, so the position means the same for a child as
        // for a root.
        t->SetPosition(position);
        return t;
    }
};

TEST_F(AngleOpsOnNodes, PositionBearingsUseWorldPositions) {
    Transform* from = Node({10, 10, 0});
    Transform* to = Node({11, 11, 0}, from);  // a child, placed by its world position
    // The first argument is the target and the second the origin: the step (1, 1) is 45 degrees.
    // With the child's local position, also (1, 1), the step would be (-9, -9) and the bearing
    // 225.
    EXPECT_NEAR(CommonFunction::PostionToAngle2(*to, *from), 45, 1e-4);
    EXPECT_NEAR(CommonFunction::PostionToAngle2(*from, *to), 225, 1e-4);
    Transform* behind = Node({10, 3, -8});
    // Only x and z count here; the difference in height of 7 is ignored.
    EXPECT_NEAR(Commonfun::PostionToAngle(*behind, *from), 180, 1e-4);  // x-z plane: straight down z
    EXPECT_EQ(Commonfun::PostionToAngle2(*from, *from), 360);
}

TEST_F(AngleOpsOnNodes, LookAtTargetInTheGroundPlane) {
    Transform* t = Node({0, 0, 0});
    Transform* target = Node({1, 5, 1});
    // Also ignores height, but is signed: a target to the right gives a negative angle, not a
    // bearing of 45.
    EXPECT_NEAR(Commonfun::LookAtTarget(t, target), -45, 1e-4);
    EXPECT_EQ(Commonfun::LookAtTarget(nullptr, target), 0);
    EXPECT_EQ(CommonFunction::LookAtTarget(t, nullptr), 0);
}

TEST_F(AngleOpsOnNodes, UILookAtTargetPointsTheUpSideAtTheTarget) {
    Transform* parent = Node({0, 0, 0});
    // The turned parent shows that the world angle is set. Were the result written as a local
    // angle, the world angle would be 30 degrees off.
    parent->SetLocalEulerAngles({0, 0, 30});
    Transform* item = Node({2, 2, 0}, parent);
    Transform* target = Node({2, 7, 0});
    Vector3 itemWorld = item->position();
    target->SetPosition(itemWorld + Vector3(3, 4, 0));
    Commonfun::UILookAtTarget(item, target);
    float z = item->eulerAngles().z;
    // atan2(4, 3) is about 53.13 degrees. Up lies 90 degrees ahead of the x axis, so the turn is
    // 53.13 - 90, read back as 323.13.
    EXPECT_NEAR(z, std::atan2(4.0f, 3.0f) * 180 / 3.1415927f + 270, 1e-3);
    // The item's up direction, turned by its world angle, now points along (3, 4).
    double r = z * 3.141592653589793 / 180;
    EXPECT_NEAR(-std::sin(r), 0.6, 1e-4);
    EXPECT_NEAR(std::cos(r), 0.8, 1e-4);
    // A known angle, so that a call with either side null can be seen to leave the item alone.
    item->SetEulerAngles({0, 0, 5});
    CommonFunction::UILookAtTarget(item, nullptr);
    CommonFunction::UILookAtTarget(nullptr, target);
    EXPECT_NEAR(item->eulerAngles().z, 5, 1e-4);
}

}  // namespace
}  // namespace zumzum
