/*
 * Runs the registration functions from the engine's widgets and physics up to the battle's own
 * types, then gives AnimCtrl a way to read the board's cell height.
 */
#include "battle/BattleWorldTypes.h"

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

namespace zumzum {

void RegisterBattleWorldTypes() {
    engine::RegisterUiComponents();
    engine::RegisterPhysicsComponents();
    RegisterFoundationComponents();
    RegisterSettingsDataObjects();
    RegisterBattleTypes();
    RegisterBallTypes();
    RegisterAvatarTypes();
    RegisterSceneAnimComponents();
    // A function rather than a number: StartStage works out monsterHeight anew for each stage, and
    // a value copied here would go stale.
    AnimCtrl::CellHeight = [] { return GameData::monsterHeight; };
}

}  // namespace zumzum
