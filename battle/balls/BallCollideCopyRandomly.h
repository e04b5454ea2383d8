#pragma once
// A chance to launch a copy ball from where the ball touched a piece, in a direction near its own.
#include "battle/balls/BallComponent.h"
#include "battle/balls/IBallCollide.h"
#include "engine/core/Math.h"

namespace zumzum {

class BallCollideCopyRandomly : public BallComponent, public IBallCollide {
  public:
    /// Redraws of the direction before the last draw is pushed away from the axes.
    static constexpr int kMaxDirectionDraws = 32;
    /// Neither component of a copy's direction is smaller than this.
    static constexpr float kMinComponent = 0.1f;

    BallCollideCopyRandomly(int copyBallID, float copyChance, float randomAngle, DamageType damageType)
        : _copyBallID(copyBallID),
          _copyChance(copyChance),
          _randomAngle(randomAngle),
          _damageType(damageType) {}

    int copyBallID() const { return _copyBallID; }
    float copyChance() const { return _copyChance; }
    float randomAngle() const { return _randomAngle; }
    DamageType damageType() const { return _damageType; }
    void OnHit(const engine::Collision2D& collision) override;
    /// `up` turned by a random angle within the allowed one, drawn again while a component is below 0.1 in
    /// size; after the last allowed draw such a component is raised to 0.1 (the other keeping the unit
    /// length).
    engine::Vector2 CopyDirection(engine::Vector2 up) const;

  private:
    int _copyBallID;
    float _copyChance;
    float _randomAngle;
    DamageType _damageType;
};

}  // namespace zumzum
