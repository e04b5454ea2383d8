#pragma once
// The easing factor of the timer service's tweens.
#include "engine/core/AnimationCurve.h"

namespace zumzum {

/// value clamped to 0..1, then the curve evaluated there; the clamped value itself when there is no curve.
float CurveValue(const engine::AnimationCurve* curve, float value);

}  // namespace zumzum
