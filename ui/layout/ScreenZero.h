#pragma once
// Places its object relative to the layer root Zero: four physics steps after its first frame it moves to
// Zero's world position, shifted by (canvas width x Horizontal, safe height x Vertical) in local units.
#include "engine/core/Component.h"

namespace zumzum {

class ScreenZero : public engine::Behaviour {
  public:
    static constexpr int kWaitSteps = 4;

    float Horizontal = 0.5f;
    float Vertical = 0.5f;
    /// The screen width at the first frame.
    int device_width = 0;

  protected:
    void Start() override;

  private:
    void Place();
};

}  // namespace zumzum
