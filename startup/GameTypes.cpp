#include "startup/GameTypes.h"

#include "battle/BattleTypes.h"
#include "battle/player/AvatarTypes.h"
#include "data/settings/RegisterSettingsDataObjects.h"
#include "engine/physics/PhysicsComponentRegistration.h"
#include "engine/ui/UiComponentRegistration.h"
#include "foundation/FoundationComponents.h"

namespace zumzum {

void RegisterGameTypes() {
    engine::RegisterUiComponents();
    engine::RegisterPhysicsComponents();
    RegisterFoundationComponents();
    RegisterSettingsDataObjects();
    RegisterBattleTypes();
    RegisterAvatarTypes();
}

}  // namespace zumzum
