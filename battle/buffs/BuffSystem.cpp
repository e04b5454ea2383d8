#include "battle/buffs/BuffSystem.h"

#include "battle/monsters/BaseMonster.h"

namespace zumzum {

void BuffSystem::AddBuff(int /*buffID*/, BaseMonster* monster) {
    if (monster == nullptr || monster->HP() < 1) return;
    // Not yet: the piece's buff bag, which stacks the buff and reports its status to the piece.
}

}  // namespace zumzum
