#pragma once
// A ball of the player: flies in straight lines through its move components, bounces where its prediction
// (a circle cast) says, and hands accepted contacts to its contact components.
#include <memory>
#include <string_view>
#include <vector>

#include "battle/balls/BallComponent.h"
#include "battle/balls/BallStatus.h"
#include "battle/balls/BallSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/time/Routine.h"

namespace zumzum {

class IBallCollide;
class IBallMove;

class Ball : public engine::Behaviour, public engine::ContactHandler2D {
  public:
    static constexpr float kPredictionDistance = 3000;
    /// The prediction's circle is this much larger than the ball.
    static constexpr float kCastRadiusFactor = 1.2f;
    /// The predicted centre keeps this many cast radii from the surface it hits.
    static constexpr float kCentroidOffsetFactor = 1.1f;
    static constexpr float kReturnSeconds = 0.5f;

    Ball() = default;
    /// A copied template builds its ball again from the kind table.
    Ball(const Ball&) = delete;

    /// The ball kind, a row of the ball kind table.
    int ID() const { return _id; }
    void SetID(int id) { _id = id; }
    BallStatus Status() const { return _status; }
    /// Back to Hold, as when built (a temporary ball going back to its pool).
    void ResetStatus() { _status = BallStatus::Hold; }
    BallSystem* GetBallSystem() const { return _ballSystem.Get(); }
    void SetBallSystem(BallSystem* system) { _ballSystem = system; }
    const std::vector<std::unique_ptr<BallComponent>>& Components() const { return _components; }

    /// Appends a component; none is ignored.
    void AddComponent(std::unique_ptr<BallComponent> component);
    /// Takes the ball's collider and sorts the components into moves and contact handlers, initialising each.
    void Init();
    /// Launches the ball from startPosition along direction.
    void Shoot(engine::Vector3 startPosition, engine::Vector2 direction);
    /// Ends the flight: back to the recall point in 0.5 s when animated, else at once.
    void Stop(bool animated);
    /// Predicts the next contact from startPos along direction (only while shot).
    void RayCast(engine::Vector2 startPos, engine::Vector2 direction);
    /// Sends a flying ball on along velocity (world units per second) from where it is: turned, its straight
    /// moves at that velocity, its next contact predicted anew. Nothing for a ball not shot or no velocity.
    void Redirect(engine::Vector2 velocity);

    /// The ball's direction of motion: its up axis.
    engine::Vector2 Direction() const;
    /// Turns the ball's up axis onto direction.
    void SetDirection(engine::Vector2 direction);
    engine::Vector2 Position2D() const;
    /// Puts the ball at a world position with local z 0.
    void PlaceAt(engine::Vector3 position);

    /// Whether a move of `step` reaches the predicted centre of a contact not yet delivered, whose collider
    /// is still enabled.
    bool ReachesPrediction(engine::Vector2 step) const;
    /// Puts the ball at the predicted centre and delivers the predicted contact.
    void ArriveAtPrediction();
    /// Radius of the prediction's circle in world units: the canvas scale x the ball radius x 1.2.
    float CastRadius() const;
    /// Predicts again two frames from now, from where the ball is then along its up axis. What a bounce
    /// asks of its own ball; a board piece leaving the board asks it of every ball (UpdateRayCast).
    void PredictAgainSoon();

    // The prediction.
    engine::Vector2 hitCentroid;
    engine::ObjectId lastColliderInstanceID;
    engine::ObjectId nextColliderInstanceID;
    engine::Vector2 nextColliderNormal;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override { OnContact(collision); }
    void OnCollisionStay2D(const engine::Collision2D& collision) override { OnContact(collision); }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

  private:
    /// The contact filter: only the predicted or the last collider, only while shot, never the same object
    /// twice in a row.
    void OnContact(const engine::Collision2D& collision);
    engine::Callback<void()> UpdateRayCastHandler();
    engine::Routine PredictAfterTwoFrames();
    engine::Routine ReturnTo(engine::Vector3 target);
    /// Back in the hand: hidden, and its recycling reported.
    void Hold();

    int _id = 0;
    std::vector<std::unique_ptr<BallComponent>> _components;
    std::vector<IBallMove*> _moves;
    std::vector<IBallCollide*> _collides;
    /// The object last accepted as a contact; null when none.
    engine::ObjectId _collisionHash;
    engine::Ref<engine::Collider2D> _collider;
    /// The predicted collider while its contact is still to come.
    engine::Ref<engine::Collider2D> _pendingCollider;
    engine::Ref<BallSystem> _ballSystem;
    BallStatus _status = BallStatus::Hold;
    /// A re-prediction has started and not yet passed its first end of frame.
    bool _predictionPending = false;
};

}  // namespace zumzum
