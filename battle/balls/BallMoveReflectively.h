#pragma once
// Moves the ball in straight lines and bounces it off every accepted contact but the floor, where it stops.
#include "battle/balls/BallMoveDirectly.h"

namespace zumzum {

class BallMoveReflectively : public BallMoveDirectly {
  public:
    static constexpr int kBounceSound = 2;

    using BallMoveDirectly::BallMoveDirectly;
    void OnHit(const engine::Collision2D& collision) override;

  private:
    /// Puts the ball at the predicted centre, mirrors its direction about the predicted normal and predicts
    /// again.
    void ReflectDirection();
};

}  // namespace zumzum
