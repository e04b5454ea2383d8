#include "battle/balls/BallCollideCopyRandomly.h"

#include <cmath>

#include "battle/balls/Ball.h"
#include "battle/balls/BallSystem.h"
#include "battle/balls/ContactedPiece.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace zumzum {
namespace {
engine::Vector2 Rotate(engine::Vector2 v, float degrees) {
    const float r = degrees * engine::Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

bool NearAnAxis(engine::Vector2 d) {
    return std::abs(d.x) < BallCollideCopyRandomly::kMinComponent ||
           std::abs(d.y) < BallCollideCopyRandomly::kMinComponent;
}

/// Raises a component below the minimum to it, the other keeping its sign and the unit length.
engine::Vector2 AwayFromTheAxes(engine::Vector2 d) {
    const float min = BallCollideCopyRandomly::kMinComponent;
    const float rest = std::sqrt(1.0f - min * min);
    auto sign = [](float v) { return v < 0 ? -1.0f : 1.0f; };
    if (std::abs(d.x) < min) return {sign(d.x) * min, sign(d.y) * rest};
    if (std::abs(d.y) < min) return {sign(d.x) * rest, sign(d.y) * min};
    return d;
}
}  // namespace

engine::Vector2 BallCollideCopyRandomly::CopyDirection(engine::Vector2 up) const {
    engine::Vector2 d;
    for (int draw = 0; draw < kMaxDirectionDraws; ++draw) {
        d = Rotate(up, engine::Random::Range(-1.0f, 1.0f) * _randomAngle);
        if (!NearAnAxis(d)) return d;
    }
    return AwayFromTheAxes(d.Normalized());
}

void BallCollideCopyRandomly::OnHit(const engine::Collision2D& collision) {
    if (ContactedPiece(collision) == nullptr) return;
    const float chance =
        _copyChance + GetSpecialAddAttribute(_damageType, BallSpecialAttribute::Field::CopyChanceIncrease);
    if (engine::Random::value() > chance) return;
    Ball* ball = GetBall();
    Ball* copy = ball->GetBallSystem()->RequestActiveBall(_copyBallID);
    if (copy == nullptr) return;
    copy->Shoot(ball->transform()->position(), CopyDirection(ball->Direction()));
}

}  // namespace zumzum
