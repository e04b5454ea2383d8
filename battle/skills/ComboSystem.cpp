#include "battle/skills/ComboSystem.h"

#include "foundation/events/GEM.h"

namespace zumzum {

void ComboSystem::AddCombo(int count) {
    _comboCount += count;
    GEM::instance()->OnEvent(GameEventEnum::ComboUpdate, _comboCount);
}

}  // namespace zumzum
