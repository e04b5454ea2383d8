/*
 * Sweeps evenly spaced launch angles, casts a ball-sized circle along each and keeps the direction
 * whose first contact scores best.
 */
#include "startup/autoplay/AutoAim.h"

#include <cmath>
#include <numbers>

#include "battle/balls/Ball.h"
#include "battle/balls/BattleLayers.h"
#include "battle/board/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace zumzum {

namespace {

struct Score {
    bool onPiece = false;
    float distance = 0;

    bool Beats(const Score& other) const {
        // A piece beats any other contact, however short its path; distance decides only between
        // contacts of the same sort.
        if (onPiece != other.onPiece) return onPiece;
        return distance > other.distance;
    }
};

}  // namespace

engine::Vector2 AutoAim::BestDirection(const engine::Transform& launchPoint) {
    const engine::Vector3 start = launchPoint.position();
    // The radius the balls cast with: the ball's radius at the battle's root scale, widened alike.
    const float radius = launchPoint.root()->localScale().x * GameData::ballRadius * Ball::kCastRadiusFactor;
    // Straight up is the answer when no cast hits anything.
    engine::Vector2 best{0, 1};
    Score bestScore;
    bool any = false;
    for (int i = 0; i < kCandidates; ++i) {
        // The first candidate is 15 degrees and the last, i = 31, is 165, which makes steps of 150
        // / 31, about 4.8 degrees.
        const float degrees =
            kLowestDegrees + (kHighestDegrees - kLowestDegrees) * static_cast<float>(i) / (kCandidates - 1);
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const engine::Vector2 direction{std::cos(radians), std::sin(radians)};
        const engine::RaycastHit2D hit = engine::Physics2D().CircleCast(
            {start.x, start.y}, radius, direction, Ball::kPredictionDistance, BattleLayers::PredictionMask());
        if (!hit) continue;
        const Score score{hit.collider->gameObject()->layer() == BattleLayers::MonsterLayer(), hit.distance};
        // The first hit is taken whatever its score; after that a tie keeps the earlier, lower
        // angle.
        if (!any || score.Beats(bestScore)) {
            best = direction;
            bestScore = score;
            any = true;
        }
    }
    return best;
}

}  // namespace zumzum
