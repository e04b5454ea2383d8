#include "battle/skills/ComboSystem.h"

#include "foundation/events/GEM.h"

namespace zumzum {

void ComboSystem::AddCombo(int count) {
    _comboCount += count;
    // By index: an action may register another event.
    for (std::size_t i = 0; i < _comboEvents.size(); ++i)
        _comboEvents[i]->AddCombo(count);
    GEM::instance()->OnEvent(GameEventEnum::ComboUpdate, _comboCount);
}

void ComboSystem::RegisterComboEvent(std::unique_ptr<ComboEventBase> comboEvent) {
    if (comboEvent) _comboEvents.push_back(std::move(comboEvent));
}

}  // namespace zumzum
