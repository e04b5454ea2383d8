#include "foundation/timers/TweenCurve.h"

#include <algorithm>

namespace zumzum {

float CurveValue(const engine::AnimationCurve* curve, float value) {
    float v = std::clamp(value, 0.0f, 1.0f);
    return curve ? curve->Evaluate(v) : v;
}

}  // namespace zumzum
