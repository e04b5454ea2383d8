#pragma once
// Plain damage to the piece touched (skill-ball and add-ball pieces included).
#include "battle/balls/BallCollideDamageBase.h"

namespace zumzum {

class BallCollideDamage : public BallCollideDamageBase {
  public:
    using BallCollideDamageBase::BallCollideDamageBase;
    void OnHit(const engine::Collision2D& collision) override;
};

}  // namespace zumzum
