#pragma once
// Easing: how a tween's linear progress 0..1 maps to the share of the way it has gone. Out-back overshoots
// past 1 before settling; a curve maps progress to share through its keys.
#include <optional>

#include "engine/core/AnimationCurve.h"

namespace engine {

enum class Ease { Linear, OutBack };

/// The share of the way at progress t (0..1) under an ease.
float Evaluate(Ease ease, float t);

/// An ease or, when set, a curve that replaces it.
class Easing {
  public:
    Easing() = default;
    explicit Easing(Ease ease) : ease_(ease) {}
    explicit Easing(AnimationCurve curve) : curve_(std::move(curve)) {}
    float operator()(float t) const { return curve_ ? curve_->Evaluate(t) : Evaluate(ease_, t); }

  private:
    Ease ease_ = Ease::Linear;
    std::optional<AnimationCurve> curve_;
};

}  // namespace engine
