#pragma once
// A ball component that moves the ball: started at each launch, advanced every fixed step, stopped when the
// flight ends.
#include "engine/core/Math.h"

namespace zumzum {

class IBallMove {
  public:
    virtual ~IBallMove() = default;
    virtual void StartMove(engine::Vector3 shootStartPosition, engine::Vector2 direction) = 0;
    virtual void UpdateMove(float deltaTime) = 0;
    virtual void StopMove() = 0;
};

}  // namespace zumzum
