// Upgrading and breaking down an item, and what both share with the combine: ownership, gold and refunds.
#include "EquipInfo.gen.h"
#include "data/player/Data.h"
#include "data/player/LocalTransaction.h"
#include "data/player/PlayerDataView.h"
#include "data/player/StoredInt.h"

namespace zumzum {

// The two kinds of item are proved differently. A bag item needs at least `count` copies in the
// stored bag. A worn one needs its slot to hold the same id, and can only ever stand for a single
// copy.
bool Data::isOwned(EquipInfo& info, int count) {
    if (!info.isEquip) return BagCount(info.m_Id) >= count;
    const int slot = info.m_Type();
    return slot >= 1 && slot <= 6 && count == 1 && WornId(slot) == info.m_Id;
}

void Data::ChangeGold(int amount) {
    if (amount == 0) return;
    const int from = Gold();
    SetGold(StoredInt::Sum(from, amount));
    // The end value is read back after the store, so the view rolls to what is really held and not
    // to a sum worked out a second time.
    Show([from, to = Gold()](PlayerDataView& view) { view.RollGold(from, to); });
}

// Sets only the reason for the gold; the reason for item changes is left to the caller, as both
// callers do.
void Data::Refund(EquipInfo& info, ChangeType reason) {
    ChangeTypeGold = reason;
    ChangeGold(info.BreakGold());
    AddScroll(info.m_Type(), info.BreakScroll());
}

std::shared_ptr<EquipInfo> Data::UpgradeEquip(const std::shared_ptr<EquipInfo>& info) {
    if (info == nullptr || !info->isCanUpgradeTips() || !isOwned(*info)) return nullptr;
    std::shared_ptr<EquipInfo> next = info->m_NextInfo();
    // Same rule as in the combine: a worn item's successor must fit the slot that is about to be
    // emptied.
    if (next == nullptr || next->m_Type() != info->m_Type()) return nullptr;
    LocalTransaction change;
    ChangeTypeGold = ChangeType::UpgradeEquip;
    ChangeTypeItem = ChangeType::UpgradeEquip;
    // Costs go through the same call as gains with the sign turned: a price of 300 is a change of
    // -300.
    ChangeGold(-info->Gold());
    AddScroll(info->m_Type(), -info->Scroll());
    const bool worn = info->isEquip;
    // A worn copy is not in the bag, so it is moved there first for RemoveEquip to find.
    if (worn) UnEquip(info->equitType());
    AddEquip(next->m_Id);
    RemoveEquip(info->m_Id);
    if (worn) {
        Equip(next);
        // Equip stores only the id, and WornItem builds its own object from it later. The object
        // handed back to the caller therefore needs the flag set here.
        next->isEquip = true;
    }
    change.Commit();
    return next;
}

std::shared_ptr<EquipInfo> Data::BreakDownEquip(const std::shared_ptr<EquipInfo>& info) {
    if (info == nullptr || !info->isBreakDown() || !isOwned(*info)) return nullptr;
    std::shared_ptr<EquipInfo> first = info->m_BreakInfo();
    if (first == nullptr) return nullptr;
    LocalTransaction change;
    ChangeTypeItem = ChangeType::BreakDownEquip;
    Refund(*info, ChangeType::BreakDownEquip);
    // The slot stays empty afterwards: the item that replaces a worn one goes to the bag and is
    // not put on.
    if (info->isEquip) UnEquip(info->equitType());
    AddEquip(first->m_Id);
    RemoveEquip(info->m_Id);
    change.Commit();
    return first;
}

}  // namespace zumzum
