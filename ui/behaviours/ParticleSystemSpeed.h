#pragma once
// Sets the playback speed of every particle system below its object (not its own) when it is created.
#include "engine/core/Component.h"

namespace zumzum {

class ParticleSystemSpeed : public engine::Behaviour {
  public:
    float speed = 0.3f;

  protected:
    void Awake() override;
};

}  // namespace zumzum
