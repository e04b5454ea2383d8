// GameCtrl: the stage tutorial offered at a turn start.
#include "battle/BattleScreens.h"
#include "battle/GameCtrl.h"
#include "battle/board/GameData.h"
#include "data/player/Data.h"
#include "data/player/LocalData.h"

namespace zumzum {

void GameCtrl::CheckGameGuide() {
    if (Data::Instance()->LevelIndex() != 1 || !LocalData::isLaucherEntryLevel()) return;
    BattleScreens::Current().OpenStageGuide(GameData::CurStageLayer - 1);
}

}  // namespace zumzum
