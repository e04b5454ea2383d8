#include "battle/balls/Ball.h"

#include <cmath>

#include "battle/balls/BallMoveDirectly.h"
#include "battle/balls/BattleLayers.h"
#include "battle/balls/IBallCollide.h"
#include "battle/balls/IBallMove.h"
#include "battle/board/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/time/Time.h"
#include "foundation/events/GEM.h"
#include "foundation/utils/CommonFunction.h"

namespace zumzum {

void Ball::AddComponent(std::unique_ptr<BallComponent> component) {
    if (component) _components.push_back(std::move(component));
}

void Ball::Init() {
    _moves.clear();
    _collides.clear();
    _collider = GetComponent<engine::Collider2D>();
    for (const auto& component : _components) {
        component->Init(this);
        if (auto* move = dynamic_cast<IBallMove*>(component.get())) _moves.push_back(move);
        if (auto* collide = dynamic_cast<IBallCollide*>(component.get())) _collides.push_back(collide);
    }
}

void Ball::Shoot(engine::Vector3 startPosition, engine::Vector2 direction) {
    lastColliderInstanceID = {};
    nextColliderInstanceID = {};
    _pendingCollider = nullptr;
    _collisionHash = {};
    if (_collider) _collider->SetEnabled(true);
    _status = BallStatus::Shot;
    for (IBallMove* move : _moves)
        move->StartMove(startPosition, direction);
}

void Ball::Stop(bool animated) {
    BallSystem& system = *_ballSystem;
    if (!system.isBeganRecycle() && animated) {
        system.BeginRecycle(transform()->position());
        GEM::instance()->OnEvent(GameEventEnum::FristBallBack, system.RecyclePos());
    }
    if (_status != BallStatus::Shot) return;
    const bool held = system.IsBallInHand(this);
    // Settled before anything below can stop this ball again, so its recycling is posted once.
    _status = held && animated ? BallStatus::Return : BallStatus::Hold;
    _pendingCollider = nullptr;
    if (_collider) _collider->SetEnabled(false);
    for (IBallMove* move : _moves)
        move->StopMove();
    if (!held) {
        gameObject()->SetActive(false);
        system.PoolBall(this);
        system.OnBallRecycled(this);
        return;
    }
    if (animated) {
        StartCoroutine(ReturnTo(system.RecyclePos()));
        return;
    }
    Hold();
}

void Ball::Hold() {
    _status = BallStatus::Hold;
    gameObject()->SetActive(false);
    _ballSystem->OnBallRecycled(this);
}

engine::Routine Ball::ReturnTo(engine::Vector3 target) {
    const engine::Vector3 from = transform()->position();
    float elapsed = 0;
    while (elapsed < kReturnSeconds) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        transform()->SetPosition(
            engine::Vector3::Lerp(from, target, engine::Mathf::Clamp01(elapsed / kReturnSeconds)));
    }
    Hold();
}

float Ball::CastRadius() const {
    return transform()->root()->localScale().x * GameData::ballRadius * kCastRadiusFactor;
}

void Ball::RayCast(engine::Vector2 startPos, engine::Vector2 direction) {
    if (_status != BallStatus::Shot) return;
    const float r = CastRadius();
    engine::RaycastHit2D hit = engine::Physics2D().CircleCast(startPos, r, direction, kPredictionDistance,
                                                              BattleLayers::PredictionMask());
    if (!hit) return;
    const engine::ObjectId hitId = hit.transform()->GetInstanceID();
    if (hitId == nextColliderInstanceID) return;
    const engine::Vector2 n = CommonFunction::NormalFix(startPos, hit.point, hit.normal);
    const engine::Vector2 p = hit.point + n * (kCentroidOffsetFactor * r);
    engine::Vector2 c = hit.centroid;
    if (n.x != 0)
        c.x = p.x;
    else if (n.y != 0)
        c.y = p.y;
    hitCentroid = c;
    lastColliderInstanceID = nextColliderInstanceID;
    nextColliderInstanceID = hitId;
    nextColliderNormal = n;
    _pendingCollider = hit.collider;
}

void Ball::Redirect(engine::Vector2 velocity) {
    const float speed = velocity.Magnitude();
    if (_status != BallStatus::Shot || !(speed > 0)) return;
    const engine::Vector2 direction = velocity * (1 / speed);
    SetDirection(direction);
    for (const auto& component : _components)
        if (auto* straight = dynamic_cast<BallMoveDirectly*>(component.get()))
            straight->SetVelocity(velocity);
    // The contact predicted on the old line no longer lies ahead.
    _pendingCollider = nullptr;
    nextColliderInstanceID = {};
    RayCast(Position2D(), direction);
}

bool Ball::ReachesPrediction(engine::Vector2 step) const {
    engine::Collider2D* pending = _pendingCollider.Get();
    if (pending == nullptr || !pending->isActiveAndEnabled()) return false;
    const float length = step.Magnitude();
    if (length <= 0) return false;
    const float along = engine::Vector2::Dot(hitCentroid - Position2D(), step) / length;
    // A centre well behind the ball belongs to a prediction it has already left.
    return along <= length && along >= -CastRadius();
}

void Ball::ArriveAtPrediction() {
    engine::Collider2D* pending = _pendingCollider.Get();
    if (pending == nullptr) return;
    PlaceAt({hitCentroid.x, hitCentroid.y, 0});
    engine::Collision2D collision;
    collision.collider = pending;
    collision.otherCollider = _collider.Get();
    collision.rigidbody = pending->attachedRigidbody();
    collision.contactCount = 1;
    collision.point = hitCentroid - nextColliderNormal * (CastRadius() * kCentroidOffsetFactor);
    collision.normal = nextColliderNormal;
    OnContact(collision);
}

void Ball::OnContact(const engine::Collision2D& collision) {
    const engine::ObjectId id = collision.transform()->GetInstanceID();
    if (id != nextColliderInstanceID && id != lastColliderInstanceID) return;
    if (_status != BallStatus::Shot) return;
    if (id == nextColliderInstanceID) _pendingCollider = nullptr;
    const engine::ObjectId hash = collision.gameObject()->GetInstanceID();
    if (hash == _collisionHash) return;
    _collisionHash = hash;
    for (IBallCollide* collide : _collides)
        collide->OnHit(collision);
}

engine::Vector2 Ball::Direction() const {
    const float angle = transform()->eulerAngles().z * engine::Mathf::Deg2Rad;
    return {-std::sin(angle), std::cos(angle)};
}

void Ball::SetDirection(engine::Vector2 direction) {
    const float angle = std::atan2(-direction.x, direction.y) * engine::Mathf::Rad2Deg;
    engine::Vector3 euler = transform()->eulerAngles();
    transform()->SetEulerAngles({euler.x, euler.y, angle});
}

engine::Vector2 Ball::Position2D() const {
    const engine::Vector3 p = transform()->position();
    return {p.x, p.y};
}

void Ball::PlaceAt(engine::Vector3 position) {
    transform()->SetPosition(position);
    const engine::Vector3 local = transform()->localPosition();
    transform()->SetLocalPosition({local.x, local.y, 0});
}

void Ball::OnEnable() {
    // A prediction still waiting when the ball was hidden was dropped with it.
    _predictionPending = false;
    GEM::instance()->AddEvent(GameEventEnum::UpdateRayCast, UpdateRayCastHandler());
}

void Ball::OnDisable() {
    GEM::instance()->RemoveEvent(GameEventEnum::UpdateRayCast, UpdateRayCastHandler());
}

void Ball::PredictAgainSoon() {
    // Many requests can come in one frame: a second prediction started before the pending one has woken
    // would predict again from the same place at the same moment, changing nothing.
    if (_predictionPending) return;
    _predictionPending = true;
    StartCoroutine(PredictAfterTwoFrames());
}

engine::Routine Ball::PredictAfterTwoFrames() {
    co_await engine::WaitEndOfFrame{};
    _predictionPending = false;
    co_await engine::WaitEndOfFrame{};
    RayCast(Position2D(), Direction());
}

void Ball::FixedUpdate() {
    for (IBallMove* move : _moves)
        move->UpdateMove(engine::Time::fixedDeltaTime());
}

engine::Callback<void()> Ball::UpdateRayCastHandler() {
    return engine::Callback<void()>::bind<&Ball::PredictAgainSoon>(this);
}

}  // namespace zumzum
