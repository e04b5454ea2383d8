#pragma once
// A buff that marks its status and, at every player turn start, hits its piece for a share of the player's
// attack in its own element (burning, for one).
#include "battle/buffs/BuffBase.h"
#include "battle/skills/DamageType.h"

namespace zumzum {

class BuffDamage : public BuffBase {
  public:
    /// The damage type is the status read as an element.
    BuffDamage(int id, int holdRound, BuffSpecialStatus status, float damageFactor)
        : BuffBase(id, holdRound, status),
          _damageType(static_cast<DamageType>(status)),
          _damageFactor(damageFactor) {}

    DamageType _damageType;
    /// Share of the player's attack dealt per turn.
    float _damageFactor;

    /// Counts the turn down, then hits the piece for floor(factor × the avatar's attack), also on the last
    /// turn. The hit adds nothing to the combo and may kill the piece, which empties the bag.
    void UpdateHoldRound() override;
};

}  // namespace zumzum
