#pragma once
// The standard panel-closing transition: fades the panel's canvas group out and scales the panel toward a
// target factor in real (unscaled) time, so it also plays while the game is paused, then destroys the
// panel's object.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace zumzum {

class AniTransitionClose : public engine::Behaviour {
  public:
    /// Starts the transition: opacity from 1 down by 1/_dur per second; scale factor from _CurrValue to
    /// _TargetValue within _dur seconds of real time; marked children keep their size. Without a canvas
    /// group on the object the panel only scales.
    void Close(float _CurrValue, float _TargetValue, float _dur);

  protected:
    void Update() override;

  private:
    struct KeptChild {
        engine::Ref<engine::Transform> transform;
        engine::Vector3 scale;
    };
    void ApplyFactor();

    bool closing_ = false;
    bool reachedTarget_ = false;
    float factor_ = 1;
    float target_ = 1;
    float duration_ = 0;
    float factorSpeed_ = 0;
    engine::Vector3 startScale_{1, 1, 1};
    std::vector<KeptChild> keptChildren_;
};

}  // namespace zumzum
