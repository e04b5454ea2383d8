/*
 * Flies a ball in a straight line until its predicted contact. StartMove predicts the contact,
 * activates and places the ball and fixes its velocity; UpdateMove then advances it or hands over
 * to the ball's arrival step.
 */
#include "battle/balls/BallMoveDirectly.h"

#include <memory>

#include "battle/balls/Ball.h"
#include "battle/board/GameData.h"
#include "data/settings/GameSceneConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace zumzum {

float BallMoveDirectly::Speed() const {
    std::shared_ptr<GameSceneConfig> config = GameData::gameConfig();
    // Without a configuration the speed is 0, so the ball stays where it was placed.
    return (config ? config->ballMoveSpeed : 0.0f) * _speedRatio;
}

void BallMoveDirectly::StartMove(engine::Vector3 shootStartPosition, engine::Vector2 direction) {
    Ball* ball = GetBall();
    ball->RayCast({shootStartPosition.x, shootStartPosition.y}, direction);
    ball->gameObject()->SetActive(true);
    ball->PlaceAt(shootStartPosition);
    const engine::Vector2 unit = direction.Normalized();
    ball->SetDirection(unit);
    // Uses the unit direction, so the input's length has no effect: (3, 4) at speed 10 gives (6,
    // 8).
    _velocity = unit * Speed();
    ball->gameObject()->SetTag("Untagged");
}

void BallMoveDirectly::UpdateMove(float deltaTime) {
    Ball* ball = GetBall();
    const engine::Vector2 step = _velocity * deltaTime;
    if (ball->Status() == BallStatus::Shot && ball->ReachesPrediction(step)) {
        ball->ArriveAtPrediction();
        // The normal step is skipped, since it would carry the ball beyond the contact point.
        return;
    }
    engine::Transform* transform = ball->transform();
    const engine::Vector3 p = transform->position();
    transform->SetPosition({p.x + step.x, p.y + step.y, p.z});
}

void BallMoveDirectly::OnHit(const engine::Collision2D&) {
    GetBall()->Stop(true);
}

}  // namespace zumzum
