/*
 * Counts turns and calls the derived class's effect each time the period is reached.
 */
#include "battle/skills/TurnEventBase.h"

namespace zumzum {

void TurnEventBase::AddRound() {
    ++_curTurnRound;
    if (_curTurnRound < _triggerTrunCount) return;
    TriggerTrunEvent();
    _curTurnRound -= _triggerTrunCount;
}

}  // namespace zumzum
