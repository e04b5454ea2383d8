// The ownership and purchase rules of a talent node on both tracks, its texts, and the rows by effect kind.
#include "Talent2Info.gen.h"
#include "Talent3Info.gen.h"
#include "TalentInfo.gen.h"
#include "data/player/Data.h"

namespace zumzum {
namespace {

// A field of the node's Talent2 row, or the field's empty value without a row.
template <class Field>
Field FirstTrack(int kind, Field Talent2Info::*field) {
    // The kind doubles as the Talent2 row id. Without such a row, Field{} yields an empty string
    // or 0, so the getters built on this need no null check.
    const Talent2Info* row = Talent2Info::GetInfoById(kind);
    return row ? row->*field : Field{};
}

}  // namespace

bool TalentInfo::isOwer() const {
    // Ownership runs in id order: with Talent() at 5, rows 1 to 5 count as owned.
    return Data::i()->Talent() >= m_Id;
}

bool TalentInfo::isOwerR() const {
    return Data::i()->TalentR() >= m_RId;
}

bool TalentInfo::isInsufficientCondition() const {
    // Only the next node in line may be bought: with Talent() at 5, row 6 passes (6 < 6 is false)
    // and row 7 is held back (6 < 7).
    return Data::i()->Talent() + 1 < m_Id;
}

bool TalentInfo::isInsufficientConditionR() const {
    return Data::i()->TalentR() + 1 < m_RId;
}

bool TalentInfo::isInsufficientLevel() const {
    return Data::i()->lv() < m_Level;
}

bool TalentInfo::isInsufficientGold() const {
    return Data::i()->Gold() < m_Gold;
}

bool TalentInfo::isInsufficientStone() const {
    return Data::i()->Stone() < m_stone;
}

bool TalentInfo::isInsufficient() const {
    return isInsufficientCondition() || isInsufficientLevel() || isInsufficientGold();
}

bool TalentInfo::isInsufficientR() const {
    // The second track shares the level test with the first but has its own order and is paid in
    // stone, not gold.
    return isInsufficientConditionR() || isInsufficientLevel() || isInsufficientStone();
}

bool TalentInfo::isShowLv() const {
    if (m_Id == 1) return false;
    // Compares with the row one id lower, so true marks the first node of a new level requirement.
    // A gap in the ids gives false.
    const TalentInfo* before = GetInfoById(m_Id - 1);
    return before != nullptr && before->m_Level != m_Level;
}

std::string TalentInfo::Tatle() const {
    return FirstTrack(m_Type, &Talent2Info::m_Name);
}

std::string TalentInfo::Des() const {
    return FirstTrack(m_Type, &Talent2Info::m_Des);
}

std::string TalentInfo::Icon() const {
    return FirstTrack(m_Type, &Talent2Info::m_Icon);
}

int TalentInfo::Value() const {
    return FirstTrack(m_Type, &Talent2Info::m_Value);
}

std::string TalentInfo::buffDes() const {
    return FirstTrack(m_Type, &Talent2Info::m_buffDes);
}

TalentInfo& TalentInfo::ResolveRTalent() {
    if (isResolveRTalent) return *this;
    // Set before the lookup, so a row without a Talent3 entry is not searched again and keeps its
    // empty texts and 0. The flag belongs to this row object, not to the class.
    isResolveRTalent = true;
    if (const Talent3Info* row = Talent3Info::GetInfoById(m_Type2)) {
        RNameCache = row->m_Name;
        RIconCache = row->m_Icon;
        RDesCache = row->m_Des;
        RValueCache = row->m_Value;
        RBiffDesCache = row->m_buffDes;
    }
    return *this;
}

void TalentInfo::Resolveclassify() {
    if (isResolveclassify) return;
    // The flag and both maps are static, so the first call through any row fills them for all
    // rows; without it, repeated calls would append duplicates.
    isResolveclassify = true;
    const std::vector<TalentInfo*> rows = GetAllInfo(1);
    for (TalentInfo* row : rows)
        classify01Cache[row->Buff01()].push_back(row);
    // A kind of 0 means no second-track effect; such rows stay out, so the map gets no key for it.
    for (TalentInfo* row : rows)
        if (row->m_Type2 > 0) classify02Cache[row->Buff02()].push_back(row);
}

const std::map<TalentBuff01, std::vector<TalentInfo*>>& TalentInfo::classify01() {
    Resolveclassify();
    return classify01Cache;
}

const std::map<TalentBuff02, std::vector<TalentInfo*>>& TalentInfo::classify02() {
    Resolveclassify();
    return classify02Cache;
}

}  // namespace zumzum
