#pragma once
// Spins its object about y at 100 degrees a second of game time, from the angles it had at its first frame.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/time/Time.h"

namespace zumzum {

class Rotate : public engine::Behaviour {
  public:
    static constexpr float kDegreesPerSecond = 100;

    engine::Vector3 angle;

  protected:
    void Start() override { angle = transform()->eulerAngles(); }
    void Update() override {
        angle.y += kDegreesPerSecond * engine::Time::deltaTime();
        transform()->SetEulerAngles(angle);
    }
};

}  // namespace zumzum
