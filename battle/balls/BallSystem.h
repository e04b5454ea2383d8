#pragma once
// Every ball of a battle: the player's held balls (shot one after another at each launch), the temporary
// copies in play, one pool of idle balls per kind, the launch routine, the recall and the stage's ball
// attributes.
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "battle/balls/BallSpecialAttribute.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/time/Routine.h"
#include "foundation/core/ObjPool.h"
#include "foundation/core/Singleton.h"

namespace zumzum {

class Ball;

class BallSystem : public Singleton<BallSystem> {
  public:
    static constexpr std::string_view kFullTypeName = "GameCore.BallSystem";
    static constexpr std::string_view kBallTemplate = "ball";
    static constexpr int kNormalBall = 1;
    static constexpr int kPrebuiltBalls = 5;
    static constexpr int kShootSound = 17;

    /// Parent of every built ball: the launch point, set when the battle scene is built.
    engine::Ref<engine::Transform> BallRoot;
    /// The player's current attack, set by the turn controller when it builds the battle scene; while unset
    /// the attack is 0.
    std::function<int()> m_playerAttack;

    /// At scene set-up: five normal balls built into their pool.
    void InitBallPool();
    /// Appends count balls of kind id to the held balls, then posts UpdateCurBallCount.
    void AddBall(int id, int count);
    /// Takes up to count held balls of kind id out of the hand, from the front, and back into their pool;
    /// returns how many. One in flight is stopped at once.
    int RemoveBall(int id, int count);
    /// A ball of kind id added to the temporary balls; null when the kind cannot be built.
    Ball* RequestActiveBall(int id);
    /// Out of the temporary balls and into its kind's pool, its status reset.
    void PoolBall(Ball* ball);
    bool IsBallInHand(const Ball* ball) const;
    /// Posts recycleBall with the ball, except while the system is being cleared.
    void OnBallRecycled(Ball* ball);
    /// Starts the launch routine.
    void ShootAllBalls(engine::Vector3 startPosition, engine::Vector2 direction);
    /// The recall: the launch routine stopped, then every held ball and every temporary ball stopped.
    void ReturnAllBalls(bool animated);
    /// floor((1 + the global basic damage multiplier) x the player's attack).
    int GetBasicDamage() const;
    /// World positions of the flying balls, held ones first.
    std::vector<engine::Vector2> GetBallsPos() const;
    /// At battle start and at a restart: shooting stopped, every ball stopped at once and pooled without a
    /// return posted (nothing of the old turn continues), held balls forgotten; attributes cleared.
    void Clear();
    /// When the battle scene is left: the routine stopped, attributes cleared, pools and lists forgotten.
    void ClearOnExitScene();

    int TotalBallCount() const { return static_cast<int>(_holdBalls.size() + _activeBalls.size()); }
    int HoldBallCount() const;
    std::vector<Ball*> NormalBalls() const;
    std::vector<Ball*> HoldBalls() const;
    std::vector<Ball*> ActiveBalls() const;
    /// Idle balls in the kind's pool.
    int PooledCount(int id) const;

    BallSpecialAttribute& SpecialAttribute() { return _specialAttribute; }
    /// Whether a ball has stopped with animation in this turn.
    bool isBeganRecycle() const { return _isBeganRecycle; }
    void SetIsBeganRecycle(bool began) { _isBeganRecycle = began; }
    /// Where that first ball stopped: the recall point.
    engine::Vector3 RecyclePos() const { return _recyclePos; }
    /// The first animated stop of the turn, at position.
    void BeginRecycle(engine::Vector3 position);

  private:
    engine::Routine ShootRoutine(engine::Vector3 startPosition, engine::Vector2 direction);
    void StopShooting();
    /// A ball of the kind from its pool, or newly built; bound to this system.
    Ball* GetPooled(int id);
    Ball* CreateBall(int id);

    std::map<int, ObjPool> _pools;
    std::vector<engine::Ref<Ball>> _holdBalls;
    std::vector<engine::Ref<Ball>> _activeBalls;
    BallSpecialAttribute _specialAttribute;
    engine::RoutineHandle _shootFibrel;
    bool _isBeganRecycle = false;
    /// Set while Clear stops the balls.
    bool _clearing = false;
    engine::Vector3 _recyclePos;
};

}  // namespace zumzum
