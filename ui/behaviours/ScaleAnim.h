#pragma once
// Endless breathing: from its first frame the object swells from startScale to endScale and back, animTime
// seconds each way, in real time (it goes on while the game is paused).
#include "engine/core/Component.h"

namespace zumzum {

class ScaleAnim : public engine::Behaviour {
  public:
    float startScale = 0.9f;
    float endScale = 1.1f;
    float animTime = 1;

  protected:
    void Start() override;
};

}  // namespace zumzum
