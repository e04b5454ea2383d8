/*
 * Gives StageDropManager two callbacks that put item cells on drops. Both get their cell from
 * CellOn, which looks under the drop before creating one, so a pooled drop does not pile up cells;
 * without a cell they do nothing.
 */
#include "ui/panels/DropItemViews.h"

#include <memory>

#include "EquipInfo.gen.h"
#include "ScrollInfo.gen.h"
#include "battle/drops/StageDropManager.h"
#include "engine/core/GameObject.h"
#include "ui/panels/ItemEquip.h"
#include "ui/panels/ItemScroll.h"

namespace zumzum {
namespace {

constexpr engine::Vector2 kViewSize{100, 100};

// The drop's cell of that kind: the one a pooled drop already holds, or a new one.
template <class Cell>
Cell* CellOn(engine::GameObject& drop) {
    if (Cell* held = drop.GetComponentInChildren<Cell>(true)) return held;
    return Cell::Create(engine::Ref<engine::Transform>(drop.transform()));
}

}  // namespace

void InstallDropItemViews() {
    StageDropManager::showEquipView = [](engine::GameObject& drop, const EquipInfo& item) {
        // ItemEquip holds on to its item through a shared_ptr, while `item` is only a reference
        // lent for the call, so the cell gets a clone it can own.
        if (ItemEquip* cell = CellOn<ItemEquip>(drop))
            cell->SetGameDrop(std::make_shared<EquipInfo>(EquipInfo::Clone(item)), kViewSize);
    };
    StageDropManager::showScrollView = [](engine::GameObject& drop, const ScrollInfo& scroll) {
        if (ItemScroll* cell = CellOn<ItemScroll>(drop)) cell->SetInit(scroll, false, kViewSize);
    };
}

}  // namespace zumzum
