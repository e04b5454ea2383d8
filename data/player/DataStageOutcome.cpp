// Data: what a finished stage gives the player.
#include "data/player/Data.h"
#include "data/player/LocalData.h"
#include "data/player/LocalTransaction.h"
#include "data/player/StageOutcome.h"
#include "data/player/StoredInt.h"

namespace zumzum {

bool Data::GrantStageOutcome(const StageOutcome& outcome) {
    // Experience, awards, items and progress share one transaction, so a stage result is stored as
    // a whole.
    LocalTransaction result;
    ChangeTypelv = ChangeType::LevelWin;
    const bool levelled = AddLvValue(outcome.addExp);
    // Replaying an earlier stage still gives its rewards but moves neither the layer nor the
    // frontier.
    const bool onFrontier = HomeLevelIndex == LevelIndex();
    // The layer record only rises: with 3 stored, reaching 2 leaves it at 3.
    if (onFrontier && GetLevelLayer(HomeLevelIndex) < outcome.layer)
        SetLevelLayer(LevelIndex(), outcome.layer);
    Award(outcome.awardList, false);
    ChangeTypeItem = ChangeType::LevelWin;
    AddEquipList(outcome.equipList);
    AddScrollList(outcome.scrollList);
    if (outcome.isPass) {
        if (onFrontier) SetLevelIndex(StoredInt::Sum(LevelIndex(), 1));
        LocalData::SetWinStreak(StoredInt::Sum(LocalData::WinStreak(), 1));
    } else {
        // One failed stage ends the streak, whichever stage it was.
        LocalData::SetWinStreak(0);
    }
    result.Commit();
    return levelled;
}

}  // namespace zumzum
