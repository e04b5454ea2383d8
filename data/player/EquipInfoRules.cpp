// What an equipment item answers in the light of the player's state: wear and combine hints, combine
// selection and result, upgrade cost and affordability, break-down result and refunds.
#include "EquipInfo.gen.h"
#include "EquipSkillInfo.gen.h"
#include "ScrollInfo.gen.h"
#include "data/player/Data.h"
#include "data/tables/EquipTexts.h"
#include "data/tables/PlaceholderText.h"

namespace zumzum {
namespace {

constexpr engine::Color kShortColor{1, 0, 0, 1};
constexpr engine::Color kEnoughColor{0, 1, 0, 1};

bool IsType(int type) {
    return type >= 1 && type <= 6;
}

}  // namespace

// Only quality counts: an item of equal quality gives no hint, whatever its level. An empty slot
// gives one for any item.
bool EquipInfo::isEquipTips() {
    Data& data = *Data::i();
    const std::shared_ptr<EquipInfo> worn = data.GetBodyEquip(equitType());
    return worn == nullptr || m_Quality > worn->m_Quality;
}

// A full bar refuses items whose CombineIndex is 0, while one that already has an index passes
// this test. After that, the item in Combine00, if there is one, decides.
bool EquipInfo::isCombineSelect() {
    Data& data = *Data::i();
    if (data.isCombineBarMax() && CombineIndex == 0) return false;
    if (data.Combine00) return data.Combine00->isCombineOther(*this);
    return true;
}

bool EquipInfo::isCombineTips() {
    if (!isCanConbine() || CombineIndex != 0 || !isCombineSelect()) return false;
    Data& data = *Data::i();
    if (data.Combine00) return data.Combine00->isCombineOther(*this);
    // With nothing in Combine00, the hint needs at least CombineCount() owned items that accept
    // this one; the loop stops once that number is reached.
    int count = 0;
    for (const auto& item : data.EquipListTatal())
        if (item->isCombineOther(*this) && ++count >= CombineCount()) return true;
    return false;
}

std::shared_ptr<EquipInfo> EquipInfo::m_CombineInfo() {
    return NewItem(m_CompId);
}

EquipInfo& EquipInfo::ResolveUnlockSkill() {
    if (isResolvesUnlockSkill) return *this;
    // Set before the work, so an item that cannot combine or has no result row is not looked up
    // again.
    isResolvesUnlockSkill = true;
    if (!isCanConbine()) return *this;
    const std::shared_ptr<EquipInfo> result = m_CombineInfo();
    if (result == nullptr) return *this;
    // Looks for skills the combine result has and this item lacks. If there are several, the
    // description of the last one with a skill row is kept.
    for (int id : result->m_QualitySkill) {
        if (std::find(m_QualitySkill.begin(), m_QualitySkill.end(), id) != m_QualitySkill.end()) continue;
        isUnlockSkillCache = true;
        if (const EquipSkillInfo* skill = EquipSkillInfo::GetInfoById(id)) UnlockSkillDesCache = skill->m_des;
    }
    return *this;
}

int EquipInfo::OwerScroll() {
    return Data::i()->GetScroll(m_Type());
}

// A type outside 1 to 6 gives null without a table lookup.
ScrollInfo* EquipInfo::scrollInfo() {
    return IsType(m_Type()) ? ScrollInfo::GetInfoById(m_Type()) : nullptr;
}

engine::Color EquipInfo::EnoughScrollColor() {
    return isEnoughScroll() ? kEnoughColor : kShortColor;
}

std::string EquipInfo::UpgradeScrollDes() {
    return PlaceholderText::Format(EquipTexts::kRatio, {OwerScroll(), Scroll()});
}

bool EquipInfo::isCanUpgrade() {
    return Data::i()->Gold() >= Gold() && isEnoughScroll();
}

int EquipInfo::SpentOnUpgrades(int (EquipInfo::*cost)()) const {
    int sum = 0;
    // Lower levels are found by id arithmetic: id 105 at level 5 sums the rows 101 to 104, the
    // costs of the four upgrades already made. Level 1 sums nothing, and a missing row adds
    // nothing.
    for (int id = m_Id - m_Lv + 1; id < m_Id; ++id)
        if (EquipInfo* row = GetInfoByIdCustom(id)) sum += (row->*cost)();
    return sum;
}

int EquipInfo::BreakGold() const {
    return SpentOnUpgrades(&EquipInfo::Gold);
}

int EquipInfo::BreakScroll() const {
    return SpentOnUpgrades(&EquipInfo::Scroll);
}

}  // namespace zumzum
