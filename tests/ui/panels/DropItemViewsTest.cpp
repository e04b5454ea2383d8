// Equipment and scroll drops carry the item cell of what they hold, and a pooled drop reuses its cell.
#include <gtest/gtest.h>

#include "EquipInfo.gen.h"
#include "ScrollInfo.gen.h"
#include "tests/battle/drops/DropFixture.h"
#include "ui/panels/DropItemViews.h"
#include "ui/panels/ItemEquip.h"
#include "ui/panels/ItemScroll.h"

namespace zumzum::test {
namespace {

// Makes equipment and scroll drops through the drop manager, with the item views installed, and
// looks inside the created objects for their cells. The manager's lists link the two sides: the
// round list gives the object made last, and the total lists give the id its cell must show. The
// views have to be installed before a drop is created. The scroll test also returns an object to
// its pool and draws it again, to see that its cell is refilled and not doubled.
class DropItemViewsTest : public DropTest {
  protected:
    void SetUp() override {
        DropTest::SetUp();
        InstallDropItemViews();
        drops->monster = piece;
        const LevelConfigInfo* stage = LevelConfigInfo::GetInfoById(1);
        ASSERT_NE(stage, nullptr);
        ASSERT_FALSE(stage->m_AwardKey.empty());
        // Limits the equipment list to one real award key of stage 1, so the drop has a known
        // source. An empty award list fails the setup, and the test body is then not run.
        drops->equipDropList = {stage->m_AwardKey.front()};
    }
    /// The drop object the turn made last of that type.
    engine::GameObject* LastDrop(eDropType type) const {
        // Takes the last object of the first non-empty entry of that type. An entry without
        // objects is passed over, so back() is never called on an empty list.
        for (const auto& [kind, objects] : drops->roundDropList)
            if (kind == type && !objects.empty()) return objects.back().Get();
        return nullptr;
    }
};

TEST_F(DropItemViewsTest, AnEquipmentDropShowsTheDroppedItemsCell) {
    drops->CreateEquipDrop();
    engine::GameObject* drop = LastDrop(eDropType::equip);
    ASSERT_NE(drop, nullptr);
    const ItemEquip* cell = drop->GetComponentInChildren<ItemEquip>();
    ASSERT_NE(cell, nullptr) << "the drop holds an item cell";
    ASSERT_NE(cell->m_info, nullptr);
    // The id is compared with the manager's own record of what it dropped, so the test does not
    // depend on which item was picked.
    EXPECT_EQ(cell->m_info->m_Id, drops->equipTotalDropList.back());
}

TEST_F(DropItemViewsTest, AScrollDropShowsItsScrollAndAPooledDropReusesItsCell) {
    drops->CreateScrollDrop();
    engine::GameObject* drop = LastDrop(eDropType::scroll);
    ASSERT_NE(drop, nullptr);
    const ItemScroll* cell = drop->GetComponentInChildren<ItemScroll>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->m_info.m_Id, drops->scrollTotalDropList.back());

    drop->SetActive(false);  // back in its pool, as after a pick-up
    // Putting the object back by hand stands in for a pick-up. The next scroll drop should then
    // take this object and not build a new one.
    drops->allDropPools[eDropType::scroll].Put(engine::Ref<engine::GameObject>(drop));
    drops->CreateScrollDrop();
    ASSERT_EQ(LastDrop(eDropType::scroll), drop) << "the pooled object is taken again";
    // A view that added a cell at each drop would leave two here. The id check that follows
    // catches the opposite slip, a reused cell still showing its earlier scroll.
    EXPECT_EQ(drop->GetComponentsInChildren<ItemScroll>().size(), 1u) << "one cell, set anew";
    EXPECT_EQ(drop->GetComponentInChildren<ItemScroll>()->m_info.m_Id, drops->scrollTotalDropList.back());
}

}  // namespace
}  // namespace zumzum::test
