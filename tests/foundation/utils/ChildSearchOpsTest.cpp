// Searches below an object: depth-first order, inactive objects included, and the climb of the search by
// name.
#include "foundation/utils/ChildSearchOps.h"

#include <gtest/gtest.h>

#include "ObjectHelperFixture.h"

namespace zumzum::test {
namespace {

using TextList = std::vector<std::string>;

// Root
// ├── A            HookProbe
// │   ├── A1       HookProbe
// │   └── A2
// │       └── X    HookProbe ("deep")
// └── B (off)      HookProbe
//     └── X        (no probe)
class ChildSearchOpsTest : public ObjectHelperTest {
  protected:
    // Children are walked in the order they are created here, so moving a line changes the
    // expected lists. The two objects named X differ on purpose: the one below A is deeper but
    // comes first and has a probe, the one below B has none.
    void SetUp() override {
        ObjectHelperTest::SetUp();
        root = Node("Root");
        a = Node("A", root->transform());
        a->AddComponent<HookProbe>();
        a1 = Node("A1", a->transform());
        a1->AddComponent<HookProbe>();
        a2 = Node("A2", a->transform());
        deep = Node("X", a2->transform())->AddComponent<HookProbe>();
        b = Node("B", root->transform());
        b->AddComponent<HookProbe>();
        // Switched off so that the tests show inactive objects being searched too, along with what
        // is below them.
        b->SetActive(false);
        bx = Node("X", b->transform());
    }
    engine::GameObject *root = nullptr, *a = nullptr, *a1 = nullptr, *a2 = nullptr, *b = nullptr,
                       *bx = nullptr;
    HookProbe* deep = nullptr;
};

TEST_F(ChildSearchOpsTest, DescendantsComeDepthFirstWithoutTheObjectItself) {
    // A branch is finished before its next sibling starts, so the X below A2 comes before B. Root
    // itself is left out.
    EXPECT_EQ(Names(Commonfun::GetChildFormList(root->transform())),
              (TextList{"A", "A1", "A2", "X", "B", "X"}));
    // This form stops at the direct children.
    EXPECT_EQ(Names(Commonfun::GetChildFormList1(root->transform())), (TextList{"A", "B"}));
    EXPECT_TRUE(CommonFunction::GetChildFormList(nullptr).empty());
}

TEST_F(ChildSearchOpsTest, FindTakesTheFirstExactNameDepthFirst) {
    // The X below B is nearer to the root, yet the one below A2 is found, since depth and not
    // distance decides.
    EXPECT_EQ(Commonfun::Find(root->transform(), "X"), deep->transform());
    EXPECT_EQ(CommonFunction::Find(b->transform(), "X"), bx->transform());
    // Names are compared with their case, and the starting object is not a candidate for its own
    // search.
    EXPECT_EQ(Commonfun::Find(root->transform(), "x"), nullptr);
    EXPECT_EQ(Commonfun::Find(root->transform(), "Root"), nullptr);
}

TEST_F(ChildSearchOpsTest, ComponentsBelowIncludeInactiveObjectsInWalkOrder) {
    // The probe on B is expected although B is off, and it comes last because the walk clears the
    // whole branch of A first.
    std::vector<HookProbe*> expected = {a->GetComponent<HookProbe>(), a1->GetComponent<HookProbe>(), deep,
                                        b->GetComponent<HookProbe>()};
    EXPECT_EQ(Commonfun::GetComponentsInChildren<HookProbe>(root->transform()), expected);
    EXPECT_EQ(CommonFunction::GetComponentsInChildren2<HookProbe>(root->transform()), expected);
    EXPECT_EQ(Commonfun::GetComponentInChildren<HookProbe>(a2->transform()), deep);
    // This object has a probe of its own, but only objects below it are searched, and there are
    // none.
    EXPECT_EQ(Commonfun::GetComponentInChildren<HookProbe>(deep->transform()), nullptr);
    EXPECT_EQ(Commonfun::GetComponentsInChildrenDeep1<HookProbe>(root->transform()),
              (std::vector<HookProbe*>{a->GetComponent<HookProbe>(), b->GetComponent<HookProbe>()}));
}

TEST_F(ChildSearchOpsTest, TheSearchByNameClimbsUntilALevelHoldsAMatch) {
    // Nothing lies below A1, so the search moves up to A and looks through all that is below it,
    // which includes the X under A2.
    EXPECT_EQ(Commonfun::GetComponentsByName<HookProbe>(a1->transform(), "X"), deep)
        << "found in a sibling branch by climbing to the common parent";
    // C has no children, so the climb goes to Root, where both objects named X are in reach.
    engine::GameObject* c = Node("C", root->transform());
    EXPECT_EQ(CommonFunction::GetComponentsByName<HookProbe>(c->transform(), "X"), deep)
        << "below the root the first of the two matches in depth-first order wins";
    // The climb stops at the first level with a matching name, even if that object lacks the
    // component. From here that level is B and the match is the starting object itself, so the
    // probe below A is not reached.
    EXPECT_EQ(Commonfun::GetComponentsByName<HookProbe>(bx->transform(), "X"), nullptr)
        << "the match below B has no probe, and the search ends there";
    // With no match at any level the climb ends above Root and gives a null pointer.
    EXPECT_EQ(Commonfun::GetComponentsByName<HookProbe>(a->transform(), "Nobody"), nullptr);
}

}  // namespace
}  // namespace zumzum::test
