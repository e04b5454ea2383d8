#include "battle/balls/BallMoveReflectively.h"

#include "SoundInfo.gen.h"
#include "battle/balls/Ball.h"
#include "battle/balls/BattleLayers.h"
#include "engine/core/GameObject.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum {

void BallMoveReflectively::OnHit(const engine::Collision2D& collision) {
    if (collision.gameObject()->layer() == BattleLayers::RecycleLayer()) {
        GetBall()->Stop(true);
        return;
    }
    ReflectDirection();
}

void BallMoveReflectively::ReflectDirection() {
    Commonfun::PlayAudio(kBounceSound);
    Ball* ball = GetBall();
    ball->PlaceAt({ball->hitCentroid.x, ball->hitCentroid.y, 0});
    const engine::Vector2 d =
        engine::Vector2::Reflect(ball->Direction().Normalized(), ball->nextColliderNormal);
    ball->SetDirection(d);
    _velocity = d * Speed();
    ball->RayCast(ball->hitCentroid, d);
    // A bounce moves no collider, so only this ball's prediction can need another look: asking every
    // ball on each bounce made a step grow with the square of the balls.
    ball->PredictAgainSoon();
}

}  // namespace zumzum
