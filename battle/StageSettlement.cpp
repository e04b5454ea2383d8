/*
 * Turns a finished stage's drops into a grant on the player's data and reports the result to
 * analytics. Grant labels the coming changes with their reason, builds the outcome, applies it and
 * then sends a victory or failure record. The order matters because the win streak is read on both
 * sides of the grant. Layer and monster counts come from the live battle state, so it must run
 * before that state is cleared.
 */
#include "battle/StageSettlement.h"

#include <algorithm>
#include <memory>

#include "battle/board/GameData.h"
#include "battle/monsters/MonsterCtrl.h"
#include "data/player/Data.h"
#include "data/player/LocalData.h"
#include "services/analytics/LogEvent.h"

namespace zumzum {
namespace {

// How many of an entry the stage dropped; an entry made by hand stands for one.
int Dropped(int stageDropCount) {
    // A count of 0 gives 1, and a count of 3 stays 3.
    return std::max(1, stageDropCount);
}

void SendRecord(bool passed, int winStreakBefore) {
    const Data& data = *Data::Instance();
    const int layers = GameData::CurStageLayer - 1;
    if (passed)
        LogEvent::I().Level_Victory(data.HomeLevelIndex, GameData::GetGameDurationTime(), layers,
                                    GameData::CreateMonsterCount, LocalData::WinStreak(), data.isNewUsed());
    else
        LogEvent::I().Level_Fail(data.HomeLevelIndex, GameData::CreateMonsterCount,
                                 MonsterCtrl::GetResidualMonsterCount(), layers, winStreakBefore,
                                 data.isNewUsed());
}

}  // namespace

// Expands counted drops into single items: a piece of equipment dropped three times becomes three
// separate objects. An id for which NewItem returns null is left out.
StageOutcome StageSettlement::OutcomeOf(const StageResultArgs& args) {
    StageOutcome outcome;
    outcome.isPass = args.isPass;
    outcome.layer = GameData::CurStageLayer - 1;
    outcome.addExp = args.addExp;
    outcome.awardList = args.awardList;
    for (const EquipInfo& item : args.equipList)
        for (int i = 0; i < Dropped(item.StageDropCount); ++i)
            if (std::shared_ptr<EquipInfo> one = EquipInfo::NewItem(item.m_Id))
                outcome.equipList.push_back(one);
    for (const ScrollInfo& scroll : args.scrollList)
        for (int i = 0; i < Dropped(scroll.StageDropCount); ++i)
            outcome.scrollList.push_back(ScrollInfo::Clone(scroll));
    return outcome;
}

bool StageSettlement::Grant(const StageResultArgs& args) {
    Data& data = *Data::Instance();
    // Every reason the grant reports is set first, so no earlier screen's reason reaches analytics.
    data.ChangeTypeGold = ChangeType::LevelWin;
    data.ChangeTypeDiamond = ChangeType::LevelWin;
    data.ChangeTypeStone = ChangeType::LevelWin;
    data.ChangeTypePower = ChangeType::LevelWin;
    data.ChangeTypeItem = ChangeType::LevelWin;
    // Read before the grant so that a failure reports the streak the player came in with; a
    // victory reads the streak afterwards, in SendRecord.
    const int winStreakBefore = LocalData::WinStreak();
    const bool levelled = data.GrantStageOutcome(OutcomeOf(args));
    SendRecord(args.isPass, winStreakBefore);
    return levelled;
}

}  // namespace zumzum
