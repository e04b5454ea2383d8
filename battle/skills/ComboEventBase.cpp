/*
 * Carries surplus hits over: trigger 5, counter 3 and count 9 run the action once and leave 2.
 */
#include "battle/skills/ComboEventBase.h"

namespace zumzum {

void ComboEventBase::AddCombo(int count) {
    _comboCounter += count;
    if (_triggerComboCount < 1 || _comboCounter < _triggerComboCount) return;
    _comboCounter %= _triggerComboCount;
    TriggerComboEvent();
}

}  // namespace zumzum
