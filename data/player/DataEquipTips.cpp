// The red dots of the bottom bar and the equipment page; each stops at the first item that shows it.
#include <algorithm>

#include "EquipInfo.gen.h"
#include "TalentInfo.gen.h"
#include "data/player/Data.h"

namespace zumzum {
namespace {

template <class List, class Test>
bool Any(const List& items, Test test) {
    return std::any_of(items.begin(), items.end(), test);
}

}  // namespace

bool Data::isEquipTips() {
    return isUnlockSystemEquip() && Any(EquipList(), [](const auto& item) { return item->isEquipTips(); });
}

bool Data::isEquipUpgradeTip() {
    return isUnlockSystemEquip() && !isEquipTips() &&
           Any(BodyEquip(), [](const auto& item) { return item->isCanUpgradeTips(); });
}

bool Data::isEquipUpgradeTip2() {
    return isUnlockSystemLatent() && Any(TalentInfo::GetAllInfo(1), [](const TalentInfo* row) {
               return row->isUpgradeTip() || row->isUpgradeTipR();
           });
}

bool Data::isCombineTips() {
    return Any(EquipList(), [](const auto& item) { return item->isCombineTips(); });
}

}  // namespace zumzum
