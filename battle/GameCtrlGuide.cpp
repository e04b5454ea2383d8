// GameCtrl: the stage tutorial offered at a turn start.
#include "battle/BattleScreens.h"
#include "battle/GameCtrl.h"
#include "battle/board/GameData.h"
#include "data/player/Data.h"
#include "data/player/LocalData.h"

namespace zumzum {

// Only stage 1 is taught: a first launch opening another stage (from the command line) has no tutorial.
void GameCtrl::CheckGameGuide() {
    const Data& data = *Data::Instance();
    if (data.LevelIndex() != 1 || data.HomeLevelIndex != 1 || !LocalData::isLaucherEntryLevel()) return;
    BattleScreens::Current().OpenStageGuide(GameData::CurStageLayer - 1);
}

}  // namespace zumzum
