#include "startup/GameTypes.h"

#include "data/settings/RegisterSettingsDataObjects.h"
#include "engine/physics/PhysicsComponentRegistration.h"
#include "engine/ui/UiComponentRegistration.h"
#include "foundation/FoundationComponents.h"
#include "ui/UiScreenComponents.h"

namespace zumzum {

void RegisterGameTypes() {
    engine::RegisterUiComponents();
    engine::RegisterPhysicsComponents();
    RegisterFoundationComponents();
    RegisterSettingsDataObjects();
    RegisterUiScreenComponents();
}

}  // namespace zumzum
