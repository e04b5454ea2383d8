#pragma once
// A square blast around the piece touched: every piece anchored in it is damaged once.
#include "battle/balls/BallCollideDamageBase.h"

namespace zumzum {

class BallCollideDamageBomb : public BallCollideDamageBase {
  public:
    BallCollideDamageBomb(int range, float damageRatio, DamageType damageType)
        : BallCollideDamageBase(damageRatio, damageType), _range(range) {}

    int range() const { return _range; }
    /// The blast effect's scale for `extra` cells added to the range: 1 + extra / (2 x range + 1).
    float EffectScale(int extra) const;
    void OnHit(const engine::Collision2D& collision) override;

  private:
    int _range;
};

}  // namespace zumzum
