/*
 * Runs five registrations in a fixed order: battle world types, SDK settings, foundation seams, UI
 * screen components and developer tools.
 */
#include "startup/GameTypes.h"

#include "battle/BattleWorldTypes.h"
#include "services/sdk/SdkSettings.h"
#include "startup/FoundationSeams.h"
#include "tools/devpanel/DevToolTypes.h"
#include "ui/UiScreenComponents.h"

namespace zumzum {

void RegisterGameTypes() {
    RegisterBattleWorldTypes();
    SdkSettings::RegisterTypes();
    ConnectFoundationSeams();
    RegisterUiScreenComponents();
    RegisterDevToolTypes();
}

}  // namespace zumzum
