// Cloning, creating, placing, destroying and hiding scene objects.
#include "foundation/utils/SceneNodeOps.h"

#include <gtest/gtest.h>

#include "ObjectHelperFixture.h"

namespace zumzum::test {
namespace {

using engine::Vector3;

// Fixture for object operations that exist on both the Commonfun and CommonFunction facades, so
// the tests switch between the two. Placed gives every transform field a value other than its
// default. A reset and an untouched field therefore read differently: position (5, 6, 0) against
// zero, 30 degrees against zero, scale 2 against one.
class SceneNodeOpsTest : public ObjectHelperTest {
  protected:
    /// A top-level object away from the origin, turned and scaled.
    static engine::GameObject* Placed(const std::string& name) {
        engine::GameObject* go = Node(name);
        go->transform()->SetLocalPosition({5, 6, 0});
        go->transform()->SetLocalEulerAngles({0, 0, 30});
        go->transform()->SetLocalScale({2, 2, 2});
        return go;
    }
};

TEST_F(SceneNodeOpsTest, AClonedObjectKeepsItsRotationUnderTheParent) {
    engine::Transform* parent = Node("Parent")->transform();
    engine::GameObject* clone = Commonfun::CloneScenode(Placed("Original"), parent);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->transform()->parent(), parent);
    // With a parent the object overload resets position and scale but leaves the rotation, so (5,
    // 6, 0) becomes zero, scale 2 becomes one, and the 30 degrees survive.
    EXPECT_EQ(clone->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(clone->transform()->localScale(), Vector3::one());
    EXPECT_EQ(clone->transform()->localEulerAngles(), Vector3(0, 0, 30));

    engine::GameObject* loose = CommonFunction::CloneScenode(Placed("Original"), nullptr);
    EXPECT_EQ(loose->transform()->localPosition(), Vector3(5, 6, 0)) << "no parent: placement as cloned";
    // An empty reference gives a null result instead of throwing, even with a valid parent.
    EXPECT_EQ(Commonfun::CloneScenode(engine::Ref<engine::GameObject>(), parent), nullptr);
}

TEST_F(SceneNodeOpsTest, AClonedComponentIsTheClonesMatchingOneWithAFullReset) {
    engine::GameObject* original = Placed("Original");
    original->AddComponent<HookProbe>();
    // Two probes of the same type sit on one object, so the clone must be matched by position: the
    // second probe, index 1 on the original, has to come back as index 1 on the copy.
    HookProbe* second = original->AddComponent<HookProbe>();
    engine::Transform* parent = Node("Parent")->transform();
    HookProbe* cloned = Commonfun::CloneScenode(engine::Ref<HookProbe>(second), parent);
    ASSERT_NE(cloned, nullptr);
    EXPECT_NE(cloned->gameObject(), original);
    EXPECT_EQ(cloned->gameObject()->GetComponents<HookProbe>().at(1), cloned);
    // Unlike the object overload, the component overload also clears the rotation, so the
    // template's 30 degrees end up as zero.
    EXPECT_EQ(cloned->transform()->localEulerAngles(), Vector3::zero());
    EXPECT_EQ(Commonfun::CloneScenode(engine::Ref<HookProbe>(), parent), nullptr);
}

TEST_F(SceneNodeOpsTest, CreatedAndInitialisedNodes) {
    engine::Transform* parent = Node("Parent")->transform();
    engine::Transform* made = Commonfun::CreateScenode("Made", parent);
    EXPECT_EQ(made->gameObject()->name(), "Made");
    EXPECT_EQ(made->parent(), parent);

    engine::Transform* target = Placed("Target")->transform();
    CommonFunction::Static_InitParent(target, nullptr, {1, 2, 3}, {0, 0, 90}, {3, 3, 3});
    EXPECT_EQ(target->parent(), nullptr);
    EXPECT_EQ(target->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(target->localEulerAngles(), Vector3(0, 0, 90));
    EXPECT_EQ(target->localScale(), Vector3(3, 3, 3));
    // The target now moves from the top level to a parent. The values must still read back as
    // local ones, so position (4, 0, 0) is relative to the new parent.
    Commonfun::Static_InitParent(target, parent, {4, 0, 0}, {}, {1, 1, 1});
    EXPECT_EQ(target->parent(), parent);
    EXPECT_EQ(target->localPosition(), Vector3(4, 0, 0));
    // A null target is accepted and ignored; the call passes by not throwing.
    Commonfun::Static_InitParent(nullptr, parent, {}, {}, {});
}

TEST_F(SceneNodeOpsTest, DestroyChildReachesEveryChildBecauseNoneLeavesBeforeTheFrameEnds) {
    engine::GameObject* parent = Node("Parent");
    for (const char* name : {"A", "B", "C"})
        Node(name, parent->transform());
    // Destruction is deferred to the end of the frame. The child count is still 3 right after the
    // call and drops to 0 once a frame has run, so a caller must not read the count as already
    // reduced.
    Commonfun::DestroyChild(parent->transform());
    EXPECT_EQ(parent->transform()->childCount(), 3);
    Frames(1);
    EXPECT_EQ(parent->transform()->childCount(), 0);
    CommonFunction::DestroyChild(nullptr);
}

TEST_F(SceneNodeOpsTest, ListsOfObjectsAndComponents) {
    // The null entry checks that a list with a gap can be destroyed and is still emptied.
    std::vector<engine::Ref<engine::GameObject>> doomed = {Node("X"), Node("Y"), nullptr};
    Commonfun::DestroyList(doomed);
    EXPECT_TRUE(doomed.empty());

    std::vector<engine::Ref<HookProbe>> probes = {Node("P")->AddComponent<HookProbe>(),
                                                  Node("Q")->AddComponent<HookProbe>()};
    std::vector<engine::Ref<HookProbe>> recycled = Commonfun::Recycle(probes);
    ASSERT_EQ(recycled.size(), 2u);
    EXPECT_FALSE(recycled[0]->gameObject()->activeSelf());
    // Destory keeps the list at its size of 2, where DestroyList empties it. After the frame the
    // entries compare equal to null, which Recycle skips but a second Destory rejects with
    // MissingReference.
    CommonFunction::Destory(probes);
    EXPECT_EQ(probes.size(), 2u);
    Frames(1);
    EXPECT_EQ(probes[0], nullptr);
    EXPECT_TRUE(Commonfun::Recycle(probes).empty()) << "destroyed components are left out";
    EXPECT_THROW(Commonfun::Destory(probes), engine::MissingReference);
}

TEST_F(SceneNodeOpsTest, DestroyTakesObjectsAndComponentsWhenPresent) {
    engine::GameObject* go = Node("Gone");
    HookProbe* probe = Node("Holder")->AddComponent<HookProbe>();
    Commonfun::Destroy(go);
    // Passing a component removes only that component. The Holder object must still be found after
    // the frame, without its probe.
    Commonfun::Destroy(probe);
    Commonfun::Destroy(nullptr);
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("Gone"), nullptr);
    engine::GameObject* holder = engine::GameObject::Find("Holder");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetComponent<HookProbe>(), nullptr);
}

TEST_F(SceneNodeOpsTest, HideScenesScenodeSwitchesOffAnActiveObjectByName) {
    // The target is nested under Root to show that the search by name is not limited to top-level
    // objects.
    engine::GameObject* target = Node("Banner", Node("Root")->transform());
    Commonfun::HideScenesScenode("Banner");
    EXPECT_FALSE(target->activeSelf());
    CommonFunction::HideScenesScenode("Nobody");
}

}  // namespace
}  // namespace zumzum::test
