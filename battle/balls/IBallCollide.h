#pragma once
// A ball component that acts on the ball's accepted contacts.
#include "engine/physics/Collision2D.h"

namespace zumzum {

class IBallCollide {
  public:
    virtual ~IBallCollide() = default;
    virtual void OnHit(const engine::Collision2D& collision) = 0;
};

}  // namespace zumzum
