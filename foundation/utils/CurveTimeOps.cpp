/*
 * Turns clock readings into progress values and dot texts; the clock is a parameter, so the facade
 * picks scaled or unscaled time.
 */
#include "foundation/utils/CurveTimeOps.h"

#include <cmath>

#include "engine/core/Math.h"

namespace zumzum::curve_time {

float CurveValue(const engine::AnimationCurve* curve, float value) {
    float v = engine::Mathf::Clamp01(value);
    return curve ? curve->Evaluate(v) : v;
}

float SawTooth(float clock, float start, float amp) {
    float x = (clock - start) * amp;
    // Floor, unlike truncation, keeps the result from going negative when clock is before start: x
    // = -0.25 gives 0.75.
    return x - std::floor(x);
}

float Triangle(float clock, float cycle) {
    float x = clock * cycle;
    return std::fabs(1 - 2 * (x - std::trunc(x)));
}

std::string Dots(float clock) {
    // At clock 1.6, trunc(3.2) % 4 is 3, giving three dots; a negative remainder counts as none.
    long long n = static_cast<long long>(std::trunc(2 * clock)) % 4;
    return std::string("...").substr(0, static_cast<size_t>(n < 0 ? 0 : n));
}

}  // namespace zumzum::curve_time
