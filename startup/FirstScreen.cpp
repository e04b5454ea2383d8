/*
 * Chooses the stage for the launch, stores it in Data and enters it on the battle scene.
 */
#include "startup/FirstScreen.h"

#include <string>

#include "SoundInfo.gen.h"
#include "battle/GameCtrl.h"
#include "startup/BattleScene.h"
#include "data/player/Data.h"
#include "data/player/LocalData.h"
#include "engine/core/Log.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum {

void FirstScreen::Open() {
    GameCtrl* ctrl = GameCtrl::Instance();
    if (ctrl == nullptr) {
        engine::Log::Error("LaunchScript: no battle scene to enter");
        return;
    }
    Data& data = *Data::Instance();
    // The entry-level flag overrides a picked stage. Without it a pick of 3 stays 3, and a pick of
    // 0 with LevelIndex at 7 becomes 7.
    if (LocalData::isLaucherEntryLevel())
        data.HomeLevelIndex = 1;
    else if (data.HomeLevelIndex <= 0)
        data.HomeLevelIndex = data.LevelIndex();
    BattleScene::EnterStage(*ctrl, data.HomeLevelIndex);
    Commonfun::PlayAudio(kEnterSound);
    engine::Log::Info("first screen: stage " + std::to_string(data.HomeLevelIndex));
}

}  // namespace zumzum
