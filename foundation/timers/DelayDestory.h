#pragma once
// Placed on object templates: destroys its own object `delay` scaled seconds after its first frame.
#include "engine/core/Component.h"

namespace zumzum {

class DelayDestory : public engine::Behaviour {
  public:
    /// Seconds of scaled time between the first frame and the destruction.
    float delay = 1;

  protected:
    void Start() override;
};

}  // namespace zumzum
