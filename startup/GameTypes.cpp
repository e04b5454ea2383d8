#include "startup/GameTypes.h"

#include "battle/visual/SceneAnimComponents.h"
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
    RegisterSceneAnimComponents();
}

}  // namespace zumzum
