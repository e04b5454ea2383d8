#pragma once
// Pulls its object towards an attractor, speeding up every frame, and snaps it onto the attractor once the
// remaining distance is no longer than a frame's step. The limit type keeps it from overshooting the
// attractor's lines.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace zumzum {

enum class GravitySystemLimitType { Free = 0, LimitY = 1, LimitX = 2, LimitXY = 3 };

class GravitySystem : public engine::Behaviour {
  public:
    GravitySystem() = default;
    GravitySystem(const GravitySystem& other) = default;

    /// The attractor; none: the object stays where it is.
    engine::Ref<engine::Transform> m_gravityPoint;
    GravitySystemLimitType type = GravitySystemLimitType::LimitY;
    /// Attraction strength.
    float m_g = 1;
    float m_speedX = 0;
    float m_speedY = 0;
    float m_gX = 0;
    float m_gY = 0;
    /// Asks for a random launch velocity at the next frame.
    bool isSetSpeed = false;

  protected:
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(m_gravityPoint); }

  private:
    void Launch();
};

}  // namespace zumzum
