/*
 * Bounces a ball off walls by treating its rotation as its direction of flight. Start looks up the
 * body, and each wall contact mirrors the up axis at the contact normal, writes it back as
 * rotation and sets the velocity along it.
 */
#include "battle/visual/ballObj.h"

#include <cmath>
#include <numbers>

#include "data/settings/GameSceneConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerMask.h"

namespace zumzum {
namespace {
constexpr float kDegrees = 180 / std::numbers::pi_v<float>;
}

void ballObj::Start() {
    coller = GetComponent<engine::Collider2D>();
    m_rigidbody2d = GetComponent<engine::Rigidbody2D>();
}

void ballObj::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.gameObject() == nullptr ||
        collision.gameObject()->layer() != engine::LayerMask::NameToLayer(kWallLayer))
        return;
    curCollisionID = -1;
    if (collision.contactCount == 0) return;
    engine::Vector3 angles = transform()->eulerAngles();
    float turn = angles.z / kDegrees;
    // The up axis for a turn about z: 0 degrees gives (0, 1), 90 degrees gives (-1, 0).
    engine::Vector2 up(-std::sin(turn), std::cos(turn));
    // A positive product means the ball already faces away from the wall, and mirroring it would
    // send it back in.
    if (engine::Vector2::Dot(up, collision.normal) > 0) return;
    engine::Vector2 reflected = engine::Vector2::Reflect(up, collision.normal);
    // The inverse of the up formula above. A ball at 30 degrees that meets a wall with normal (1,
    // 0) goes from up (-0.5, 0.87) to (0.5, 0.87), which is -30 degrees.
    angles.z = std::atan2(-reflected.x, reflected.y) * kDegrees;
    transform()->SetEulerAngles(angles);
    std::shared_ptr<GameSceneConfig> config = GameSceneConfig::Load();
    if (m_rigidbody2d != nullptr && config != nullptr)
        m_rigidbody2d->SetVelocity(reflected.Normalized() * config->ballMoveSpeed);
}

}  // namespace zumzum
