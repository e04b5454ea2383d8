#pragma once
// A beam through the piece touched: its column or its row, or both once the light range attribute reaches 1.
#include "battle/balls/BallCollideDamageBase.h"

namespace zumzum {

class BallCollideDamageLaser : public BallCollideDamageBase {
  public:
    BallCollideDamageLaser(bool vertical, float damageRatio, DamageType damageType)
        : BallCollideDamageBase(damageRatio, damageType), _vertical(vertical) {}

    bool vertical() const { return _vertical; }
    void OnHit(const engine::Collision2D& collision) override;

  private:
    void DamageColumn(int x);
    void DamageRow(int y);

    bool _vertical;
};

}  // namespace zumzum
