/*
 * Keeps the bag's count of each special status in step with its buffs' lives.
 */
#include "battle/buffs/BuffBase.h"

#include "battle/buffs/BuffBag.h"

namespace zumzum {

void BuffBase::OnBuffAdd(BuffBag& bag) {
    _bag = &bag;
    ++bag._specialStatusCounter[_status];
}

void BuffBase::OnBuffElim() {
    if (_bag == nullptr) return;
    if (int* count = _bag->_specialStatusCounter.Find(_status)) --*count;
}

void BuffBase::UpdateHoldRound() {
    // Tests the old value: 2 becomes 1, then 1 becomes 0 and eliminates.
    if (_holdRound-- == 1) OnBuffElim();
}

}  // namespace zumzum
