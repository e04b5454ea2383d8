#pragma once
// A billboard: every frame, while there is a main camera, the object turns about y to face it (turned
// half round, so its front shows), upright.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace zumzum {

class LookatCamera : public engine::Behaviour {
  public:
    /// The world angles of the object turned to look at the camera, before the half turn.
    engine::Vector3 Tmp;

  protected:
    void Update() override;
};

}  // namespace zumzum
