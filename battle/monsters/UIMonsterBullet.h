#pragma once
// A pooled monster bullet: flies from the muzzle to the player and hits on arrival.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace zumzum {

class UIMonsterBullet : public engine::Behaviour {
  public:
    /// The shot's action factor; the attack is read from the stage at arrival.
    float atkFactor = 0;
    /// Not read: the boss flag travels with the flight.
    float isBoss = 0;

    /// Flies from startPos to endPos (world) at moveSpeed, then returns to its pool and posts PlayerHit.
    void UpdateItem(int bulletID, float atkFactor, engine::Vector3 startPos, engine::Vector3 endPos,
                    float moveSpeed, bool isBoss);
};

/// Registers UIMonsterBullet for templates.
void RegisterMonsterBulletType();

}  // namespace zumzum
