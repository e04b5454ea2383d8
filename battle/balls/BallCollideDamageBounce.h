#pragma once
// Damage that grows with every piece the ball hits in one flight, shown by four looks of the ball.
#include <map>
#include <string_view>

#include "battle/balls/BallCollideDamageBase.h"
#include "battle/balls/IBallMove.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace zumzum {

class BallCollideDamageBounce : public BallCollideDamageBase, public IBallMove {
  public:
    static constexpr std::string_view ballName = "Effect_Bullet08_Tanliball0";

    BallCollideDamageBounce(float increaseFactor, int maxIncrease, float damageRatio, DamageType damageType);

    int CurrentBounceCount() const { return _currentBounceCount; }
    /// The look shown, 1 to 4.
    int CurBallId() const { return _curBallId; }
    int ChangeBallUnit() const { return _changeBallUnit; }
    /// The look object of a stage; null when not set up.
    engine::GameObject* Look(int stage) const;

    /// floor((factor x count + 1) x the base damage).
    int GetDamage() override;
    void OnHit(const engine::Collision2D& collision) override;
    /// At each launch: count 0 and the first look.
    void StartMove(engine::Vector3 shootStartPosition, engine::Vector2 direction) override;
    void UpdateMove(float) override {}
    void StopMove() override {}

  private:
    /// Sets up the looks once: the ball's own first child, then the three templates, hidden.
    void InitBalls();
    void ShowLook(int stage);

    float _increaseFactor;
    int _maxIncrease;
    int _currentBounceCount = 0;
    int _changeBallUnit;
    int _curBallId = 1;
    int _ballChangeCount = 4;
    bool isInit = false;
    std::map<int, engine::Ref<engine::GameObject>> balls;
};

}  // namespace zumzum
