// Objects from templates: placement, the active flag, the component handed back, each facade's instance
// cache and the reusable item lists.
#include "foundation/utils/StampletOps.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "ObjectHelperFixture.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"

namespace zumzum::test {
namespace {

using engine::Vector3;

class StampletOpsTest : public ObjectHelperTest {};

// Checks a placement after a reset. The scale is passed in because it depends on the call, and
// rotationReset false expects the template's own 30 degrees to be still there.
void ExpectReset(const engine::Transform& node, Vector3 scale, bool rotationReset) {
    EXPECT_EQ(node.localPosition(), Vector3::zero());
    EXPECT_EQ(node.localScale(), scale);
    EXPECT_EQ(node.localEulerAngles(), rotationReset ? Vector3::zero() : Vector3(0, 0, 30));
}

TEST_F(StampletOpsTest, ACopyUnderAParentIsResetAndKeepsTheTemplatesActiveFlag) {
    engine::Transform* parent = Node("Parent")->transform();
    // The flag decides the scale under a parent: false gives one, true gives zero. Position and
    // rotation are cleared either way.
    for (bool isSale : {false, true}) {
        engine::GameObject* copy = Commonfun::InstanceStamplet("Cell", parent, isSale);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->transform()->parent(), parent);
        ExpectReset(*copy->transform(), isSale ? Vector3::zero() : Vector3::one(), true);
        EXPECT_FALSE(copy->activeSelf()) << "the template is switched off and so stays the copy";
    }
}

TEST_F(StampletOpsTest, ACopyWithoutParentKeepsTheTemplatesPlacementAtTheTopLevel) {
    // The flag is true here, yet the scale stays at the template's 2. Without a parent no reset
    // happens, so the zero scale is not applied either.
    engine::GameObject* copy = CommonFunction::InstanceStamplet("Cell", nullptr, true);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(5, 6, 0));
    EXPECT_EQ(copy->transform()->localScale(), Vector3(2, 2, 2));
    LogCapture log;
    EXPECT_EQ(Commonfun::InstanceStamplet("Missing", nullptr, false), nullptr);
}

TEST_F(StampletOpsTest, TheTypedCopyIsSwitchedOnAndHandsBackItsComponent) {
    engine::Transform* parent = Node("Parent")->transform();
    // The typed form differs from the untyped one in that it switches the copy on, although the
    // template is off, and returns the component instead of the object.
    HookProbe* placed = Commonfun::InstanceStamplet<HookProbe>("Cell", parent);
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(placed->gameObject()->activeSelf());
    EXPECT_EQ(placed->transform()->parent(), parent);
    ExpectReset(*placed->transform(), Vector3::one(), true);

    HookProbe* loose = CommonFunction::InstanceStamplet<HookProbe>("Cell", nullptr);
    ASSERT_NE(loose, nullptr);
    EXPECT_TRUE(loose->gameObject()->activeSelf());
    EXPECT_EQ(loose->transform()->localPosition(), Vector3(5, 6, 0)) << "no parent: no reset";
    EXPECT_EQ(loose->transform()->localEulerAngles(), Vector3(0, 0, 30));
}

TEST_F(StampletOpsTest, TheComponentIsLookedForOnTheCopyThenOnItsActiveDescendants) {
    engine::Text* label = Commonfun::InstanceStamplet<engine::Text>("Cell", nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "cell");
    // Nested holds more than one candidate below its root, and the search must pass over the
    // inactive one to reach the text "deep".
    engine::Text* deep = Commonfun::InstanceStamplet<engine::Text>("Nested", nullptr);
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(deep->text(), "deep") << "the inactive child that comes first is skipped";
}

TEST_F(StampletOpsTest, ATemplateWithoutTheComponentGivesNothingAndLeavesTheCopyInPlace) {
    engine::Transform* parent = engine::GameObject::Create("parent")->transform();
    EXPECT_EQ(Commonfun::InstanceStamplet<HookProbe>("Bare", parent), nullptr);
    // A destroyed object would be gone after this frame, so finding the copy afterwards proves
    // that it was left alive. A caller that gets null here still has an active object under its
    // parent.
    Frames(1);
    engine::GameObject* copy = engine::GameObject::Find("Bare");
    ASSERT_NE(copy, nullptr) << "the copy is not destroyed";
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->parent(), parent);
    LogCapture log;
    EXPECT_EQ(Commonfun::InstanceStamplet<HookProbe>("Missing", nullptr), nullptr);
}

TEST_F(StampletOpsTest, TheCacheHandsBackItsEntryUnderTheFirstParentAsTheLastSibling) {
    engine::Transform* first = Node("First")->transform();
    engine::Transform* second = Node("Second")->transform();
    // Starts as true so that the false read after the first call proves the call wrote it. The
    // flag is an output: false for a new instance, true for one taken from the cache.
    bool isCache = true;
    HookProbe* made = Commonfun::InstanceStampletCache<HookProbe>("Cell", first, isCache);
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(isCache);
    // Gives the cached entry a younger sibling. The entry sits at index 0 and Later at index 1, so
    // an index of 1 after the next call shows that the entry was moved to the end.
    Node("Later", first);
    // Taken before the cache hit, because the hit switches the entry off and on again. Each
    // counter must rise by exactly one.
    int enables = made->enables, disables = made->disables;

    HookProbe* again = Commonfun::InstanceStampletCache<HookProbe>("Cell", second, isCache);
    EXPECT_TRUE(isCache);
    EXPECT_EQ(again, made);
    EXPECT_EQ(again->transform()->parent(), first) << "the parent of a cached entry is not used";
    EXPECT_EQ(again->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(again->disables, disables + 1);
    EXPECT_EQ(again->enables, enables + 1);
}

// Both facades use the key "Cell", so a shared map would return the same probe for both calls. Two
// different probes, each found in its own facade's map, show that the caches are separate.
TEST_F(StampletOpsTest, EachFacadeKeepsItsOwnCache) {
    bool isCache = false;
    HookProbe* newer = Commonfun::InstanceStampletCache<HookProbe>("Cell", nullptr, isCache);
    HookProbe* older = CommonFunction::InstanceStampletCache<HookProbe>("Cell", nullptr, isCache);
    EXPECT_FALSE(isCache);
    EXPECT_NE(newer, older);
    EXPECT_EQ(Commonfun::InstanceCache.at("Cell"), newer);
    EXPECT_EQ(CommonFunction::InstanceCache.at("Cell"), older);
}

TEST_F(StampletOpsTest, ADestroyedEntryIsReplacedAndANullResultIsCachedToo) {
    bool isCache = true;
    HookProbe* made = Commonfun::InstanceStampletCache<HookProbe>("Cell", nullptr, isCache);
    // The map still has the key after this, but its entry refers to a dead object. The next call
    // must treat that as a miss, make a new copy and overwrite the entry.
    engine::Object::Destroy(made->gameObject());
    Frames(1);
    HookProbe* fresh = Commonfun::InstanceStampletCache<HookProbe>("Cell", nullptr, isCache);
    EXPECT_FALSE(isCache);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(Commonfun::InstanceCache.at("Cell"), fresh);

    EXPECT_EQ(Commonfun::InstanceStampletCache<HookProbe>("Bare", nullptr, isCache), nullptr);
    // The key must exist even though the result was null. The stored null does not count as a hit,
    // so the template is instantiated again on the next call and the flag stays false.
    ASSERT_TRUE(Commonfun::InstanceCache.contains("Bare"));
    EXPECT_EQ(Commonfun::InstanceCache.at("Bare"), nullptr);
    EXPECT_EQ(Commonfun::InstanceStampletCache<HookProbe>("Bare", nullptr, isCache), nullptr);
    EXPECT_FALSE(isCache) << "an empty entry is asked again";
}

TEST_F(StampletOpsTest, ACachedEntryOfAnotherTypeIsACastError) {
    bool isCache = false;
    ASSERT_NE(Commonfun::InstanceStampletCache<HookProbe>("Cell", nullptr, isCache), nullptr);
    // The cache is keyed by template name alone, not by component type. Asking for Text under
    // "Cell" finds the stored HookProbe and fails in the cast, so one name must be used with one
    // type per facade.
    EXPECT_THROW(Commonfun::InstanceStampletCache<engine::Text>("Cell", nullptr, isCache), std::bad_cast);
}

TEST_F(StampletOpsTest, GetItemReusesWhatTheListHoldsAndAppendsBeyondIt) {
    engine::Transform* parent = Node("Parent")->transform();
    std::vector<engine::Ref<HookProbe>> list;
    // The list starts empty, so index 0 is beyond its end and the new item is appended. The same
    // happens for index 1, after which index 0 returns the item already held.
    HookProbe* first = Commonfun::GetItem("Cell", parent, 0, list);
    HookProbe* second = Commonfun::GetItem("Cell", parent, 1, list);
    EXPECT_EQ(Commonfun::GetItem("Cell", parent, 0, list), first);
    // Index 5 is well past a list of 2, yet only one item is added and it lands at position 2. The
    // gap is not filled, so the index asked for need not be where the item is stored.
    HookProbe* third = CommonFunction::GetItem("Cell", parent, 5, list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1], second);
    EXPECT_EQ(list[2], third);
    EXPECT_EQ(third->transform()->parent(), parent);
}

TEST_F(StampletOpsTest, PushItemTakesTheFirstElementOrMakesANewOneWithoutKeepingIt) {
    engine::Transform* parent = Node("Parent")->transform();
    std::vector<engine::Ref<HookProbe>> pool;
    // With an empty pool a new item is made and handed over without being recorded, so the caller
    // has to put it back for it to be reused.
    HookProbe* made = Commonfun::PushItem("Cell", parent, pool);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(pool.empty());
    EXPECT_EQ(made->transform()->parent(), parent);

    // Made without a parent and switched off, so the reuse below has to change both its parent and
    // its active flag. It also still carries the template's placement.
    HookProbe* parked = CommonFunction::InstanceStamplet<HookProbe>("Cell", nullptr);
    parked->gameObject()->SetActive(false);
    pool = {parked, made};
    // Takes the front element and removes it from the pool, which leaves only the other probe.
    // Order matters: with {parked, made} the parked one is returned.
    HookProbe* taken = Commonfun::PushItem("Cell", parent, pool);
    EXPECT_EQ(taken, parked);
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_EQ(pool[0], made);
    EXPECT_TRUE(taken->gameObject()->activeSelf());
    EXPECT_EQ(taken->transform()->parent(), parent);
    // A reused item gets its position and scale reset but keeps its rotation, here 30 degrees,
    // unlike a fresh typed copy under a parent.
    ExpectReset(*taken->transform(), Vector3::one(), false);
}

TEST_F(StampletOpsTest, PushItemNeedsItsTemplate) {
    std::vector<engine::Ref<HookProbe>> pool;
    LogCapture log;
    // InstanceStamplet returns null for a missing template, but PushItem goes on to use the result
    // and throws. Callers have to handle the two differently.
    EXPECT_THROW(Commonfun::PushItem("Missing", nullptr, pool), engine::MissingReference);
}

}  // namespace
}  // namespace zumzum::test
