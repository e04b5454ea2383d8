#include "startup/GameTypes.h"

#include "battle/BattleTypes.h"
#include "battle/balls/BallTypes.h"
#include "battle/board/GameData.h"
#include "battle/player/AvatarTypes.h"
#include "battle/visual/AnimCtrl.h"
#include "battle/visual/SceneAnimComponents.h"
#include "data/settings/RegisterSettingsDataObjects.h"
#include "engine/physics/PhysicsComponentRegistration.h"
#include "engine/ui/UiComponentRegistration.h"
#include "foundation/FoundationComponents.h"
#include "services/sdk/SdkSettings.h"
#include "startup/FoundationSeams.h"
#include "tools/devpanel/DevToolTypes.h"
#include "ui/UiScreenComponents.h"

namespace zumzum {

void RegisterGameTypes() {
    engine::RegisterUiComponents();
    engine::RegisterPhysicsComponents();
    RegisterFoundationComponents();
    RegisterSettingsDataObjects();
    SdkSettings::RegisterTypes();
    ConnectFoundationSeams();
    RegisterBattleTypes();
    RegisterBallTypes();
    RegisterAvatarTypes();
    RegisterUiScreenComponents();
    RegisterSceneAnimComponents();
    RegisterDevToolTypes();
    AnimCtrl::CellHeight = [] { return GameData::monsterHeight; };
}

}  // namespace zumzum
