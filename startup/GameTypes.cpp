#include "startup/GameTypes.h"

#include "battle/BattleWorldTypes.h"
#include "startup/FoundationSeams.h"
#include "ui/UiScreenComponents.h"

namespace zumzum {

void RegisterGameTypes() {
    RegisterBattleWorldTypes();
    ConnectFoundationSeams();
    RegisterUiScreenComponents();
}

}  // namespace zumzum
