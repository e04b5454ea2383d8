/*
 * Checks how loop items move from their groups, or from the list of all loop items, into the
 * shared recycle list. A nonzero group number recycles that group alone, while zero recycles the
 * loop items and forgets the groups. The lists are static, so every test starts by clearing them.
 */
#include "foundation/core/MyViventLoop.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace zumzum {
namespace {

using engine::GameObject;
using engine::Ref;

class LoopItem : public MyViventLoop<LoopItem> {};

class MyViventLoopTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Static lists outlive a test, and would otherwise carry pointers to items of an earlier
        // one.
        LoopItem::m_loopItems.clear();
        LoopItem::m_recycleItem.clear();
        LoopItem::m_group.clear();
    }
    static LoopItem* NewItem(const char* name) { return GameObject::Create(name)->AddComponent<LoopItem>(); }
};

TEST_F(MyViventLoopTest, GroupRecycleSwitchesOffInOrderAndKeepsTheEmptyGroup) {
    LoopItem* a = NewItem("a");
    LoopItem* b = NewItem("b");
    LoopItem* other = NewItem("other");
    LoopItem::AddGroupItem(a, 3);
    LoopItem::AddGroupItem(b, 3);
    // Adding the same item again changes nothing, so group 3 holds two items after three calls.
    LoopItem::AddGroupItem(a, 3);
    LoopItem::AddGroupItem(other, 4);
    ASSERT_EQ(LoopItem::m_group[3].size(), 2u);

    LoopItem::PoolRecycle(3);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_TRUE(other->gameObject()->activeSelf());
    ASSERT_EQ(LoopItem::m_recycleItem.size(), 2u);
    EXPECT_EQ(LoopItem::m_recycleItem[0], a);
    EXPECT_EQ(LoopItem::m_recycleItem[1], b);
    // This check has to come before m_group[3], since the subscript would create a missing group.
    ASSERT_TRUE(LoopItem::m_group.contains(3));
    EXPECT_TRUE(LoopItem::m_group[3].empty());
    LoopItem::PoolRecycle(9);  // unknown group
    EXPECT_FALSE(LoopItem::m_group.contains(9));
}

TEST_F(MyViventLoopTest, GroupZeroRecyclesTheAliveLoopItemsAndDropsEveryGroup) {
    LoopItem* a = NewItem("a");
    Ref<LoopItem> gone(NewItem("gone"));
    // One live item and one about to be destroyed; the Ref lets the test see and pass on the
    // destroyed one as null.
    LoopItem::m_loopItems = {a, gone};
    // An item already recycled shows that group zero replaces the list: afterwards only a is in
    // it, not old and a.
    LoopItem::m_recycleItem = {NewItem("old")};
    LoopItem::AddGroupItem(a, 1);
    engine::Object::Destroy(gone->gameObject());
    // Destruction takes effect at the end of a frame, so one must pass before recycling.
    Frames(1);

    LoopItem::PoolRecycle(0);
    ASSERT_EQ(LoopItem::m_recycleItem.size(), 1u);
    EXPECT_EQ(LoopItem::m_recycleItem[0], a);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_TRUE(LoopItem::m_group.empty());
    LoopItem::RecycleItem(gone);
    LoopItem::RecycleItem(nullptr);
    EXPECT_EQ(LoopItem::m_recycleItem.size(), 1u) << "destroyed and unset items are ignored";
}

}  // namespace
}  // namespace zumzum
