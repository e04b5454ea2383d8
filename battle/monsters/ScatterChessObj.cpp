/*
 * Lets the base class handle an entering object first, then, for balls only, picks a random angle
 * and applies it to both rotation and velocity.
 */
#include "battle/monsters/ScatterChessObj.h"

#include <cmath>

#include "battle/board/GameData.h"
#include "data/settings/GameSceneConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace zumzum {

engine::Vector2 ScatterChessObj::UpTurnedBy(float angle) {
    const float radians = angle * engine::Mathf::Deg2Rad;
    // Angle 0 gives (0, 1), straight up; 90 gives (-1, 0), left.
    return {-std::sin(radians), std::cos(radians)};
}

void ScatterChessObj::OnTriggerEnter2D(engine::GameObject& other) {
    BaseMonster::OnTriggerEnter2D(other);
    if (!IsBall(other)) return;
    const float angle = static_cast<float>(engine::Random::Range(-45, 45));
    const engine::Vector3 euler = other.transform()->eulerAngles();
    // Only z changes; the x and y angles are kept.
    other.transform()->SetEulerAngles({euler.x, euler.y, angle});
    const std::shared_ptr<GameSceneConfig> config = GameData::gameConfig();
    if (s_setBallVelocity && config) s_setBallVelocity(other, UpTurnedBy(angle) * config->ballMoveSpeed);
}

}  // namespace zumzum
