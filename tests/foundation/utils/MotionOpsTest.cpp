#include "foundation/utils/MotionOps.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"
#include "support/EngineTest.h"

namespace zumzum {
namespace {
using engine::Transform;
using engine::Vector3;

TEST(MotionOps, PointDistanceIsStraight) {
    EXPECT_EQ(CommonFunction::Distance(engine::Vector2(1, 1), engine::Vector2(4, 1)), 3);
    EXPECT_EQ(CommonFunction::Distance(engine::Vector2(0, 0), engine::Vector2(3, 4)), 5);
}

TEST(MotionOps, TravelUnderAcceleration) {
    EXPECT_FLOAT_EQ(Commonfun::DistanceBySpeedAccTime(2, 1, 1, 10), 4);
    EXPECT_FLOAT_EQ(Commonfun::DistanceBySpeedAccTime(10, 0, 2, 4), 36);  // top speed reached at 2 s
    EXPECT_FLOAT_EQ(Commonfun::GetTimeByDisSpeed2(36, 0, 2, 4), 10);
    EXPECT_FLOAT_EQ(Commonfun::GetTimeByDisSpeed2(4, 0, 2, 4), 2);
    EXPECT_FLOAT_EQ(CommonFunction::GetTimeByDisSpeed(10, 5, 0), 2);
    EXPECT_FLOAT_EQ(CommonFunction::GetTimeByDisSpeed(4, 0, 2), 2);
    EXPECT_TRUE(std::isnan(CommonFunction::GetTimeByDisSpeed(10, 1, -1)));  // never covered
    for (float t : {0.5f, 2.0f, 3.0f, 7.5f})
        EXPECT_NEAR(
            Commonfun::GetTimeByDisSpeed2(Commonfun::DistanceBySpeedAccTime(t, 1, 1.5f, 4), 1, 1.5f, 4), t,
            1e-4);
    EXPECT_EQ(Commonfun::DurationToSpeed(-1), 1);
    EXPECT_EQ(Commonfun::DurationToSpeed(0.5f), 2);
    EXPECT_TRUE(std::isinf(CommonFunction::DurationToSpeed(0)));
}

class MotionOpsOnNodes : public test::EngineTest {
  protected:
    static Transform* Node(Vector3 position) {
        Transform* t = engine::GameObject::Create("node")->transform();
        t->SetPosition(position);
        return t;
    }
};

TEST_F(MotionOpsOnNodes, NodeDistanceIsSquared) {
    Transform* a = Node({1, 0, 0});
    Transform* b = Node({1, 3, 0});
    EXPECT_EQ(Commonfun::Distance(a, b), 9);
    EXPECT_EQ(CommonFunction::Distance(a, nullptr), 0);
    EXPECT_EQ(CommonFunction::Distance(nullptr, b), 0);
}

TEST_F(MotionOpsOnNodes, NearestTransform) {
    Transform* self = Node({0, 0, 0});
    Transform* far = Node({50, 0, 0});
    Transform* near = Node({0, 4, 0});
    Transform* tie = Node({4, 0, 0});
    Transform* beyond = Node({2000, 0, 0});  // squared distance above 999999
    EXPECT_EQ(Commonfun::NearestTransform(std::vector<Transform*>{far, near, tie}, self), near);
    EXPECT_EQ(Commonfun::NearestTransform(std::vector<Transform*>{far, tie, near}, self), tie);
    EXPECT_EQ(CommonFunction::NearestTransform(std::vector<Transform*>{beyond}, self), self);
    EXPECT_EQ(CommonFunction::NearestTransform(std::vector<Transform*>{}, self), self);
    EXPECT_EQ(CommonFunction::NearestTransform(std::vector<Transform*>{near}, nullptr), nullptr);
    // An absent element has no position and is passed over.
    EXPECT_EQ(Commonfun::NearestTransform(std::vector<Transform*>{nullptr, far}, self), far);

    std::vector<engine::Ref<Transform>> refs{far, near};
    engine::Object::Destroy(near->gameObject());
    Frames(1);
    EXPECT_EQ(Commonfun::NearestTransform(refs, self), far);
}

}  // namespace
}  // namespace zumzum
