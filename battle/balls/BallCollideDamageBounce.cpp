/*
 * Raises the ball's damage with each ordinary piece it hits and swaps its visible look as the
 * count climbs. StartMove resets the count at launch, OnHit deals damage and then counts, and the
 * GetDamage override feeds the count back into the base class's DoDamage. The look objects are set
 * up on the first contact, not at launch.
 */
#include "battle/balls/BallCollideDamageBounce.h"

#include <cmath>
#include <string>

#include "battle/balls/Ball.h"
#include "battle/monsters/BaseMonster.h"
#include "engine/core/Transform.h"
#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/WholeScale.h"

namespace zumzum {

BallCollideDamageBounce::BallCollideDamageBounce(float increaseFactor, int maxIncrease, float damageRatio,
                                                 DamageType damageType)
    : BallCollideDamageBase(damageRatio, damageType),
      _increaseFactor(increaseFactor),
      _maxIncrease(maxIncrease),
      _changeBallUnit(static_cast<int>(std::ceil(static_cast<float>(maxIncrease) / 4.0f))) {}

engine::GameObject* BallCollideDamageBounce::Look(int stage) const {
    auto it = balls.find(stage);
    return it == balls.end() ? nullptr : it->second.Get();
}

int BallCollideDamageBounce::GetDamage() {
    // The count is that of earlier hits, so the first hit gets factor 1. With increase 0.5, the
    // third hit has count 2 and factor 2, turning 10 into 20.
    const float factor = _increaseFactor * static_cast<float>(_currentBounceCount) + 1.0f;
    return whole::ScaleDown(factor, BallCollideDamageBase::GetDamage());
}

void BallCollideDamageBounce::OnHit(const engine::Collision2D& collision) {
    InitBalls();
    BaseMonster* piece = ContactedPiece(collision);
    if (piece == nullptr || IsSpecialPiece(*piece)) return;
    DoDamage(piece);
    // At the cap the damage bonus stays at its highest and the look no longer changes.
    if (_currentBounceCount >= _maxIncrease) return;
    ++_currentBounceCount;
    // With a cap of 8 the unit is 2, so look 2 appears at count 4, look 3 at 6 and look 4 at 8. A
    // fifth would need 5 units, which is beyond the cap.
    if (_currentBounceCount >= _changeBallUnit * (_curBallId + 1)) ShowLook(_curBallId + 1);
}

void BallCollideDamageBounce::StartMove(engine::Vector3, engine::Vector2) {
    _currentBounceCount = 0;
    ShowLook(1);
}

void BallCollideDamageBounce::InitBalls() {
    if (isInit) return;
    isInit = true;
    engine::Transform* ball = GetBall()->transform();
    if (engine::Transform* own = ball->GetChild(0)) balls[1] = own->gameObject();
    for (int stage = 2; stage <= _ballChangeCount; ++stage) {
        engine::GameObject* look =
            CommonFunction::InstanceStamplet(std::string(ballName) + std::to_string(stage), ball, false);
        // A stage without a template gets no entry, so Look returns null for it.
        if (look == nullptr) continue;
        look->SetActive(false);
        balls[stage] = look;
    }
}

void BallCollideDamageBounce::ShowLook(int stage) {
    _curBallId = stage;
    for (auto& [each, look] : balls)
        if (engine::GameObject* go = look.Get()) go->SetActive(false);
    if (engine::GameObject* shown = Look(stage)) shown->SetActive(true);
}

}  // namespace zumzum
