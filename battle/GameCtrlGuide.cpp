// GameCtrl: the stage tutorial offered at a turn start.
#include "battle/GameCtrl.h"
#include "battle/board/GameData.h"
#include "data/player/Data.h"
#include "data/player/LocalData.h"
#include "ui/panels/PanelStageGuide.h"

namespace zumzum {

void GameCtrl::CheckGameGuide() {
    if (Data::Instance()->LevelIndex() != 1 || !LocalData::isLaucherEntryLevel()) return;
    std::vector<StageGuideInfo*> steps = PanelStageGuide::StepsAt(GameData::CurStageLayer - 1);
    if (steps.empty()) return;
    if (PanelStageGuide* panel = PanelStageGuide::Create()) panel->SetInit(std::move(steps));
}

}  // namespace zumzum
