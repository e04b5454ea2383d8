/*
 * Balls circulate between a pool per kind and two lists, held and temporary. GetPooled takes an
 * idle ball or has CreateBall assemble one from its table row, and PoolBall brings it back with
 * its status reset. A launch is a coroutine that walks the held list across many frames, so paths
 * that end a turn stop it before they touch the balls. The lists store references whose ball may
 * be gone, hence the null filtering before use.
 */
#include "battle/balls/BallSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "BallComponentDataInfo.gen.h"
#include "BallDataInfo.gen.h"
#include "SoundInfo.gen.h"
#include "battle/balls/Ball.h"
#include "battle/balls/BallComponentFactory.h"
#include "battle/board/GameData.h"
#include "battle/skills/SkillSystem.h"
#include "data/settings/GameSceneConfig.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "foundation/events/GEM.h"
#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"
#include "foundation/utils/WholeScale.h"

namespace zumzum {
namespace {
// Copies the live balls into a list of its own, so a caller can stop or pool them while the member
// list shrinks underneath. Null references are skipped.
std::vector<Ball*> Alive(const std::vector<engine::Ref<Ball>>& balls) {
    std::vector<Ball*> out;
    for (const auto& ball : balls)
        if (Ball* alive = ball.Get()) out.push_back(alive);
    return out;
}

// Without a loaded config the interval is 0, so the shots of a launch all fall due at the launch
// time.
float ShootInterval() {
    std::shared_ptr<GameSceneConfig> config = GameData::gameConfig();
    return config ? config->ballShootInterval : 0.0f;
}
}  // namespace

void BallSystem::InitBallPool() {
    ObjPool& pool = _pools[kNormalBall];
    for (int i = 0; i < kPrebuiltBalls; ++i)
        if (Ball* ball = CreateBall(kNormalBall))
            pool.Put(engine::Ref<engine::GameObject>(ball->gameObject()));
}

// A kind that cannot be built adds nothing, yet the event is still posted, once for the whole
// call.
void BallSystem::AddBall(int id, int count) {
    for (int i = 0; i < count; ++i)
        if (Ball* ball = GetPooled(id)) _holdBalls.emplace_back(ball);
    GEM::instance()->OnEvent(GameEventEnum::UpdateCurBallCount);
}

// The matches leave the hand before any is stopped or pooled, so code run by the stop already
// finds them not held. With held kinds 1, 2, 1, 1, an id of 1 and a count of 2, the first and
// third go and 2, 1 stay. A count of zero or less removes none.
int BallSystem::RemoveBall(int id, int count) {
    std::vector<Ball*> removed;
    for (auto it = _holdBalls.begin(); it != _holdBalls.end() && static_cast<int>(removed.size()) < count;) {
        Ball* ball = it->Get();
        if (ball != nullptr && ball->ID() == id) {
            removed.push_back(ball);
            it = _holdBalls.erase(it);
        } else {
            ++it;
        }
    }
    // Back to their pool, or they would be lost to the battle: one in flight, no longer held, stops as a
    // temporary ball does (pooled, its return posted); the others go straight to the pool.
    for (Ball* ball : removed) {
        if (ball->Status() == BallStatus::Shot) {
            ball->Stop(false);
        } else {
            ball->gameObject()->SetActive(false);
            PoolBall(ball);
        }
    }
    return static_cast<int>(removed.size());
}

Ball* BallSystem::RequestActiveBall(int id) {
    Ball* ball = GetPooled(id);
    if (ball != nullptr) _activeBalls.emplace_back(ball);
    return ball;
}

// Takes the ball out of the temporary list only; a caller pooling a held ball must drop it from
// the hand itself. The ball's current ID picks the pool, so it must still be the kind it was built
// as.
void BallSystem::PoolBall(Ball* ball) {
    std::erase_if(_activeBalls, [ball](const engine::Ref<Ball>& active) { return active.Get() == ball; });
    ball->ResetStatus();
    _pools[ball->ID()].Put(engine::Ref<engine::GameObject>(ball->gameObject()));
}

bool BallSystem::IsBallInHand(const Ball* ball) const {
    return std::any_of(_holdBalls.begin(), _holdBalls.end(),
                       [ball](const engine::Ref<Ball>& held) { return held.Get() == ball; });
}

void BallSystem::OnBallRecycled(Ball* ball) {
    if (_clearing) return;
    GEM::instance()->OnEvent(GameEventEnum::recycleBall, ball);
}

// Any earlier launch is stopped first, so two routines do not walk the hand together.
void BallSystem::ShootAllBalls(engine::Vector3 startPosition, engine::Vector2 direction) {
    StopShooting();
    _shootFibrel = StartCoroutine(ShootRoutine(startPosition, direction));
}

// Walks by index because the hand may grow or shrink while the routine waits, which would
// invalidate an iterator. With an interval of 0.1 and a launch at 10.0, shots are due at 10.1 and
// 10.2; if the first wakes at 10.13, the next wait is only 0.07.
engine::Routine BallSystem::ShootRoutine(engine::Vector3 startPosition, engine::Vector2 direction) {
    // Each shot is due one interval after the one before it, counted from the launch, so frame lengths do
    // not add up into the schedule. Balls added to the hand meanwhile are shot too.
    double due = engine::Time::timeAsDouble();
    for (size_t i = 0; i < _holdBalls.size(); ++i) {
        due += ShootInterval();
        co_await engine::WaitSeconds(static_cast<float>(due - engine::Time::timeAsDouble()));
        // RemoveBall may have shortened the hand during the wait, so the index is tested again
        // before use.
        if (i >= _holdBalls.size()) break;
        Commonfun::PlayAudio(kShootSound);
        if (Ball* ball = _holdBalls[i].Get()) {
            ball->Shoot(startPosition, direction);
            GEM::instance()->OnEvent(GameEventEnum::shootBall, ball);
        }
    }
    // A finished routine forgets its own handle, so a later StopShooting has nothing to stop.
    _shootFibrel = {};
}

void BallSystem::StopShooting() {
    if (_shootFibrel.id() != 0) StopCoroutine(_shootFibrel);
    _shootFibrel = {};
}

// The launch must end first, or it would go on shooting balls after the recall.
void BallSystem::ReturnAllBalls(bool animated) {
    StopShooting();
    for (Ball* ball : Alive(_holdBalls))
        ball->Stop(animated);
    // Stopping takes a temporary ball out of the list.
    for (Ball* ball : Alive(_activeBalls))
        ball->Stop(animated);
}

// An attack of 10 with a multiplier of 0.25 gives 1.25 x 10 = 12.5, rounded down to 12.
int BallSystem::GetBasicDamage() const {
    const float multiplier =
        SkillSystem::Instance()->GetGlobalAttribute(GlobalAttributeField::BasicDamageMultiply);
    const int attack = m_playerAttack ? m_playerAttack() : 0;
    return whole::ScaleDown(1.0f + multiplier, attack);
}

std::vector<engine::Vector2> BallSystem::GetBallsPos() const {
    std::vector<engine::Vector2> positions;
    for (const auto* list : {&_holdBalls, &_activeBalls})
        for (Ball* ball : Alive(*list))
            if (ball->Status() == BallStatus::Shot) positions.push_back(ball->Position2D());
    return positions;
}

void BallSystem::Clear() {
    StopShooting();
    // Raised before the first stop so that OnBallRecycled stays silent for every ball stopped
    // below, and lowered once the last is pooled.
    _clearing = true;
    for (Ball* ball : Alive(_holdBalls)) {
        ball->Stop(false);
        PoolBall(ball);
    }
    _holdBalls.clear();
    // Temporary balls in flight pool themselves when stopped; any other goes straight back.
    for (Ball* ball : Alive(_activeBalls))
        ball->Stop(false);
    // Listed afresh, since the stops above have already removed the balls that pooled themselves.
    for (Ball* ball : Alive(_activeBalls)) {
        ball->gameObject()->SetActive(false);
        PoolBall(ball);
    }
    _clearing = false;
    _specialAttribute.ClearAll();
}

// Unlike Clear, this neither stops nor pools balls; it drops the pools and lists whole.
void BallSystem::ClearOnExitScene() {
    StopShooting();
    _specialAttribute.ClearAll();
    _pools = {};
    _holdBalls.clear();
    _activeBalls.clear();
}

// Counts only balls whose status is Hold, so a held ball in flight is left out, while
// TotalBallCount includes it.
int BallSystem::HoldBallCount() const {
    const std::vector<Ball*> held = Alive(_holdBalls);
    return static_cast<int>(std::count_if(held.begin(), held.end(),
                                          [](Ball* ball) { return ball->Status() == BallStatus::Hold; }));
}

std::vector<Ball*> BallSystem::NormalBalls() const {
    std::vector<Ball*> normal = Alive(_holdBalls);
    std::erase_if(normal, [](Ball* ball) { return ball->ID() != kNormalBall; });
    return normal;
}

std::vector<Ball*> BallSystem::HoldBalls() const {
    return Alive(_holdBalls);
}

std::vector<Ball*> BallSystem::ActiveBalls() const {
    return Alive(_activeBalls);
}

int BallSystem::PooledCount(int id) const {
    // Uses find, since indexing would add an empty pool for a kind merely asked about.
    auto it = _pools.find(id);
    return it == _pools.end() ? 0 : it->second.size();
}

void BallSystem::BeginRecycle(engine::Vector3 position) {
    _isBeganRecycle = true;
    _recyclePos = position;
}

// Kind and system are set on reused and new balls alike. An empty pool leads to a build; null
// comes back if that fails or the pooled object has no Ball.
Ball* BallSystem::GetPooled(int id) {
    engine::GameObject* pooled = _pools[id].Get();
    Ball* ball = pooled != nullptr ? pooled->GetComponent<Ball>() : CreateBall(id);
    if (ball == nullptr) return nullptr;
    ball->SetID(id);
    ball->SetBallSystem(this);
    return ball;
}

// Builds in order: template, look, components, ID, then Init, which therefore runs with the parts
// attached. An unknown kind yields null before anything is instantiated. The finished ball is left
// inactive, ready for a pool.
Ball* BallSystem::CreateBall(int id) {
    const BallDataInfo* kind = BallDataInfo::GetInfoById(id);
    if (kind == nullptr) return nullptr;
    engine::GameObject* go = CommonFunction::InstanceStamplet(kBallTemplate, BallRoot, false);
    Ball* ball = go != nullptr ? go->GetComponent<Ball>() : nullptr;
    if (ball == nullptr) {
        engine::Log::Error("the ball template \"ball\" is missing or has no Ball");
        engine::Object::Destroy(go);
        return nullptr;
    }
    engine::Ref<engine::Transform> ballTransform(ball->transform());
    if (engine::GameObject* look = CommonFunction::InstanceStamplet(kind->m_Icon, ballTransform, false))
        look->transform()->SetAsFirstSibling();
    for (int componentId : kind->m_Components) {
        const BallComponentDataInfo* row = BallComponentDataInfo::GetInfoById(componentId);
        // A component with no table row, or one the factory cannot make, is skipped and the ball
        // is built without it.
        if (row == nullptr) continue;
        std::unique_ptr<BallComponent> component =
            BallComponentFactory::CreateComponent(row->m_Type, row->m_Params);
        if (!component) continue;
        component->SetAttributeFieldGroup(row->m_FieldGroup);
        ball->AddComponent(std::move(component));
    }
    ball->SetID(id);
    ball->Init();
    go->SetActive(false);
    return ball;
}

}  // namespace zumzum
