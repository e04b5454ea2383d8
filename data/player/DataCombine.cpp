// The combine bar and the combine itself.
#include <map>

#include "EquipInfo.gen.h"
#include "data/player/Data.h"
#include "data/player/LocalTransaction.h"

namespace zumzum {

// Only bars of two or three places can be full; with any other CombineCount the answer is false
// whatever is placed. CombineEquip relies on this check before it dereferences Combine00 and the
// materials.
bool Data::isCombineBarMax() const {
    switch (CombineCount) {
        case 2:
            return Combine00 && Combine01;
        case 3:
            return Combine00 && Combine01 && Combine02;
        default:
            return false;
    }
}

bool Data::isCombineEquip() const {
    for (const auto* slot : {&Combine00, &Combine01, &Combine02})
        if (*slot && (*slot)->isEquip) return true;
    return false;
}

void Data::ClearCombine() {
    for (auto* slot : {&Combine00, &Combine01, &Combine02}) {
        // The index is reset on the item itself before the pointer is dropped, because another
        // holder of the same item would otherwise still see the old index.
        if (*slot) (*slot)->CombineIndex = 0;
        *slot = nullptr;
    }
}

std::shared_ptr<EquipInfo> Data::CombineEquip() {
    if (!isCombineBarMax()) return nullptr;
    const std::shared_ptr<EquipInfo> primary = Combine00;
    std::vector<std::shared_ptr<EquipInfo>> materials = {Combine01};
    if (CombineCount == 3) materials.push_back(Combine02);
    if (!primary->isCanConbine() || primary->CombineCount() != CombineCount) return nullptr;
    for (const auto& material : materials)
        if (!primary->isCombineOther(*material)) return nullptr;
    // Every chosen item stands for one the player owns: a bag id as often as the bag holds it, or one
    // worn copy.
    std::vector<std::shared_ptr<EquipInfo>> chosen = materials;
    chosen.insert(chosen.begin(), primary);
    std::map<int, int> fromBag;
    int worn = 0;
    for (const auto& item : chosen) {
        // A worn item is matched against its slot and may appear once. Bag items ask for a running
        // count: two picks of id 7 ask for 1 and then 2, so a bag holding one is refused at the
        // second.
        if (item->isEquip ? !isOwned(*item) || ++worn > 1 : !isOwned(*item, ++fromBag[item->m_Id]))
            return nullptr;
    }
    const std::shared_ptr<EquipInfo> result = primary->m_CombineInfo();
    // The type must not change, because a worn result goes back into the slot that the primary's
    // type names.
    if (result == nullptr || result->m_Type() != primary->m_Type()) return nullptr;

    // Every refusal comes before this point, so a refused combine leaves bag, slots and gold as
    // they were.
    LocalTransaction change;
    ChangeTypeItem = ChangeType::Combine;
    // Taking the item off first puts it into the bag, where the RemoveEquip calls below look for
    // it.
    if (worn > 0) UnEquip(primary->equitType());
    AddEquip(result->m_Id);
    RemoveEquip(primary->m_Id);
    // Materials pay back gold and scrolls before they go; the primary is removed without a refund.
    for (const auto& material : materials) {
        Refund(*material, ChangeType::Combine);
        RemoveEquip(material->m_Id);
    }
    // Equip takes its item out of the bag, so this has to follow AddEquip for the result.
    if (worn > 0) Equip(result);
    change.Commit();
    return result;
}

}  // namespace zumzum
