/*
 * Creates the home top bar and fills its slots with cells. Create records the bar in the static i,
 * through which DestoryI finds it; SetInit is a separate call and needs m_parents filled.
 */
#include "ui/panels/ItemTopBar.h"

#include "foundation/utils/Commonfun.h"
#include "ui/panels/ItemDiamond.h"
#include "ui/panels/ItemGold.h"
#include "ui/panels/ItemLv.h"
#include "ui/panels/ItemPower.h"
#include "ui/panels/ItemStone.h"
#include "ui/widgets/LayerControl.h"

namespace zumzum {

ItemTopBar* ItemTopBar::Create() {
    ItemTopBar* bar = Commonfun::InstanceStamplet<ItemTopBar>(kClassName, LayerControl::LayerGameUITop);
    i = bar;
    return bar;
}

void ItemTopBar::DestoryI() {
    if (ItemTopBar* bar = i.Get()) Destroy(bar->gameObject());
}

void ItemTopBar::SetInit() {
    if (m_parents.size() < kSlots) return;
    ItemLv::Create(Slot(0));
    ItemPower::Create(Slot(1));
    // Stone shares slot 1 with energy, so it is hidden to leave only the energy cell showing.
    if (ItemStone* stone = ItemStone::Create(Slot(1))) stone->gameObject()->SetActive(false);
    ItemGold::Create(Slot(2));
    ItemDiamond::Create(Slot(3));
}

// The index is not checked here; SetInit's size test covers it.
engine::Transform* ItemTopBar::Slot(size_t index) const {
    engine::GameObject* slot = m_parents[index].Get();
    return slot == nullptr ? nullptr : slot->transform();
}

}  // namespace zumzum
