/*
 * Checks the vector helpers by exact results, and the conversion of a node's position into another
 * node's space on real transforms. Only the transform test needs the engine fixture, since it
 * creates game objects.
 */
#include "foundation/utils/VectorOps.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"
#include "support/EngineTest.h"

namespace zumzum {
namespace {
using engine::Vector2;
using engine::Vector3;

TEST(VectorOps, LerpsExtrapolateAndProductsAreComponentWise) {
    // The factor is not clamped to 0..1: 1.5 runs past the end to 15, and -0.5 below takes (0, 4)
    // back to (-5, 2).
    EXPECT_EQ(Commonfun::Vector3Lerp({0, 0, 0}, {10, 0, 0}, 1.5f), Vector3(15, 0, 0));
    EXPECT_EQ(CommonFunction::Vector3Lerp({1, 2, 3}, {3, 6, 9}, 0.5f), Vector3(2, 4, 6));
    EXPECT_EQ(Commonfun::Vector2Lerp({0, 4}, {10, 8}, -0.5f), Vector2(-5, 2));
    EXPECT_EQ(Commonfun::Vector3MulVector3({1, 2, 3}, {4, -5, 0.5f}), Vector3(4, -10, 1.5f));
    EXPECT_EQ(Commonfun::CombineVector2({7, 8}), Vector3(7, 8, 0));
}

class VectorOpsOnNodes : public test::EngineTest {};

TEST_F(VectorOpsOnNodes, InverseTransformPointUsesTheParentsSpace) {
    engine::Transform* parent = engine::GameObject::Create("parent")->transform();
    parent->SetPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 1});
    engine::Transform* item = engine::GameObject::Create("item")->transform();
    item->SetPosition({10, 5, 0});
    // The offset from the parent is (0, 5, 0); undoing the 90 degree turn gives (5, 0, 0), and
    // dividing by the scale of 2 gives 2.5. The turn brings float error, hence the tolerance.
    Vector3 local = CommonFunction::InverseTransformPoint(*parent, *item);
    EXPECT_NEAR(local.x, 2.5f, 1e-5);
    EXPECT_NEAR(local.y, 0, 1e-5);
    EXPECT_NEAR(local.z, 0, 1e-5);
    EXPECT_EQ(Commonfun::InverseTransformPoint(*item, *item), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace zumzum
