#pragma once
// Moves the ball in a straight line at the configured speed; a straight-moving ball ends its flight at its
// first accepted contact.
#include "battle/balls/BallComponent.h"
#include "battle/balls/IBallCollide.h"
#include "battle/balls/IBallMove.h"
#include "engine/core/Math.h"

namespace zumzum {

class BallMoveDirectly : public BallComponent, public IBallMove, public IBallCollide {
  public:
    explicit BallMoveDirectly(float speedRatio) : _speedRatio(speedRatio) {}

    /// World units per second: the configured ball speed x the ratio.
    float Speed() const;
    engine::Vector2 Velocity() const { return _velocity; }
    /// World units per second from now on.
    void SetVelocity(engine::Vector2 velocity) { _velocity = velocity; }

    void StartMove(engine::Vector3 shootStartPosition, engine::Vector2 direction) override;
    /// Moves by velocity x deltaTime; a move that would carry the ball past its predicted contact puts it
    /// there and delivers that contact instead.
    void UpdateMove(float deltaTime) override;
    void StopMove() override { _velocity = {}; }
    void OnHit(const engine::Collision2D& collision) override;

  protected:
    engine::Vector2 _velocity;

  private:
    float _speedRatio;
};

}  // namespace zumzum
