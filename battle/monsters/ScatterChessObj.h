#pragma once
// A circular cell that re-aims every entering ball upward, within 45 degrees either side.
#include <functional>

#include "battle/monsters/BaseMonster.h"
#include "engine/core/Math.h"

namespace zumzum {

class ScatterChessObj : public BaseMonster {
  public:
    /// Sets a ball's rigid-body velocity; set at start-up by the code that owns the bodies. While unset the
    /// ball is only turned.
    static inline std::function<void(engine::GameObject& ball, engine::Vector2 velocity)> s_setBallVelocity;

    bool isWipeOut = false;
    bool IsWipOut() const { return isWipeOut; }
    void SetIsWipOut(bool value) { isWipeOut = value; }

    /// A ball entering is turned to a random direction within [-45, 44] whole degrees of straight up
    /// (positive turns left) and sent along it at GameSceneConfig.ballMoveSpeed.
    void OnTriggerEnter2D(engine::GameObject& other) override;
    /// The up vector turned counter-clockwise by angle degrees.
    static engine::Vector2 UpTurnedBy(float angle);
};

}  // namespace zumzum
