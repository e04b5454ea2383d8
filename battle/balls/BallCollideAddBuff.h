#pragma once
// A chance to put a buff on the piece touched.
#include "battle/balls/BallComponent.h"
#include "battle/balls/IBallCollide.h"

namespace zumzum {

class BaseMonster;

class BallCollideAddBuff : public BallComponent, public IBallCollide {
  public:
    BallCollideAddBuff(int buffID, float chance) : _buffID(buffID), _chance(chance) {}

    int buffID() const { return _buffID; }
    float chance() const { return _chance; }
    void OnHit(const engine::Collision2D& collision) override;
    /// Draws against the chance (raised by the buff's damage type's attribute) and adds the buff on success;
    /// whether it did. Never for a buff row that does not exist.
    bool TryAddBuff(BaseMonster& piece);

  private:
    int _buffID;
    float _chance;
};

}  // namespace zumzum
