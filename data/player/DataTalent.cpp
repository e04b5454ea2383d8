// The two talent tracks and the talent values the battle reads.
#include "TalentInfo.gen.h"
#include "data/player/Data.h"
#include "data/player/EquipmentTexts.h"
#include "data/player/LocalData.h"
#include "data/player/LocalTransaction.h"
#include "data/player/PlayerDataView.h"
#include "foundation/timers/DelayFunction.h"
#include "services/analytics/LogEventGold.h"

namespace zumzum {
namespace {

// Seconds of game time between a talent change and the refresh of the talent page, after its animation.
constexpr float kTalentRefreshDelay = 0.9f;

}  // namespace

// Runs after the delay set up in SetTrack, not at the moment of the change.
void Data::PostTalentRefresh() {
    Post(EquipmentTexts::kTalentUpdate);
    Post(EquipmentTexts::kHomeMoveBarFlag);
}

void Data::SetTalent(int value) {
    SetTrack(value, false);
}

void Data::SetTalentR(int value) {
    SetTrack(value, true);
}

// Shared by both tracks; the flag picks which one is compared, stored and reported. Setting the
// value already held does nothing at all, so it causes no report, no broadcast and no refresh.
void Data::SetTrack(int value, bool secondTrack) {
    if (value == (secondTrack ? TalentR() : Talent())) return;
    if (secondTrack) {
        LocalData::SetTalentR(value);
        Report(&LogEventGold::TalentR_Set);
    } else {
        LocalData::SetTalent(value);
        Report(&LogEventGold::Talent_Set);
    }
    // The totals are announced right away, while the talent page waits for its delayed refresh.
    Post(EquipmentTexts::kHPUpdata);
    Post(EquipmentTexts::kATKUpdata);
    // A refresh of a change that is then undone would post for a state that never was.
    LocalTransaction::AfterCommit([this] {
        // The delay counts from the commit, not from the call to SetTrack, and the view is looked
        // up at that moment too. The callback keeps a plain pointer to this object, which
        // therefore has to outlive the delay.
        DelayFunction::Static_RunFunctionForSeconds(
            DelayFunction::VoidDelegate::bind<&Data::PostTalentRefresh>(this),
            m_view != nullptr ? m_view->GameLayer() : nullptr, kTalentRefreshDelay);
    });
}

// Adds up the first track's rows that the player owns, over all the given kinds. With owned rows
// of 5 and 10 in one kind and a row of 20 not yet owned in the other, the sum is 15. A kind
// without rows adds nothing.
int Data::GetTatentBuffValue(std::initializer_list<int> kinds) {
    const auto& classify = TalentInfo::classify01();
    int sum = 0;
    for (int kind : kinds) {
        const auto rows = classify.find(static_cast<TalentBuff01>(kind));
        if (rows == classify.end()) continue;
        for (const TalentInfo* row : rows->second)
            if (row->isOwer()) sum += row->Value();
    }
    return sum;
}

// The same sum for the second track, which has its own grouping, its own ownership test and its
// own value per row.
int Data::GetTatentBuff2Value(std::initializer_list<int> kinds) {
    const auto& classify = TalentInfo::classify02();
    int sum = 0;
    for (int kind : kinds) {
        const auto rows = classify.find(static_cast<TalentBuff02>(kind));
        if (rows == classify.end()) continue;
        for (TalentInfo* row : rows->second)
            if (row->isOwerR()) sum += row->RValue();
    }
    return sum;
}

// For talents that are simply on or off: one owned row of the kind is enough, and its value is not
// read.
bool Data::GetTatentBuff2State(int kind) {
    const auto& classify = TalentInfo::classify02();
    const auto rows = classify.find(static_cast<TalentBuff02>(kind));
    if (rows == classify.end()) return false;
    for (const TalentInfo* row : rows->second)
        if (row->isOwerR()) return true;
    return false;
}

// The numbers here are TalentBuff01 values. Two kinds feed the same flat bonus, so both have to be
// listed for the total to be complete.
int Data::TalentATK() const {
    return GetTatentBuffValue({1, 8});
}
int Data::TalentHP() const {
    return GetTatentBuffValue({2, 9});
}
int Data::TalentSkillRestoreHp() const {
    return GetTatentBuffValue({3, 10});
}
int Data::TalentHealthUpFactor() const {
    return GetTatentBuffValue({4, 11});
}
int Data::TalentRemotePawnMissFactor() const {
    return GetTatentBuffValue({5});
}
int Data::TalentClosePawnDamageFactor() const {
    return GetTatentBuffValue({6});
}
int Data::TalentforBossAtkFactor() const {
    return GetTatentBuffValue({7});
}
// Kept apart from the flat kinds above because Total multiplies by this one and adds the other.
int Data::TalentATKP() const {
    return GetTatentBuffValue({12});
}
int Data::TalentHPP() const {
    return GetTatentBuffValue({13});
}

// From here on the numbers are TalentBuff02 values; the same number in the methods above names a
// different kind.
bool Data::TalentStartSkill() const {
    return GetTatentBuff2State(1);
}
bool Data::TalentStartSpin() const {
    return GetTatentBuff2State(2);
}
int Data::TalentTenDamageFactor() const {
    return GetTatentBuff2Value({3});
}
// Total applies this to the base value as well as the equipment: a buff of 10 turns 1000 + 200
// into 1320.
int Data::TalentEquipBuff() const {
    return GetTatentBuff2Value({4});
}
// Separate from TalentforBossAtkFactor, which reads kind 7 of the first track; neither includes
// the other.
int Data::TalentToBossAtkFactor() const {
    return GetTatentBuff2Value({5});
}
bool Data::TalentUnyielding() const {
    return GetTatentBuff2State(6);
}
int Data::TalentmissProb() const {
    return GetTatentBuff2Value({7});
}
int Data::TalentHundredDamageFactor() const {
    return GetTatentBuff2Value({8});
}
int Data::TalentDangerPerception() const {
    return GetTatentBuff2Value({9});
}
int Data::TalentNormalBallAddBallFacto() const {
    return GetTatentBuff2Value({10});
}
int Data::TalentNormalBallRandomSuperBallFactor() const {
    return GetTatentBuff2Value({11});
}

}  // namespace zumzum
