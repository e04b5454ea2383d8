#pragma once
// Curve shaping and values driven by the engine's clocks, of the common utility library.
#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/time/Time.h"
#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

// The work behind the facade members below; their comments give the contracts.
namespace curve_time {
float CurveValue(const engine::AnimationCurve* curve, float value);
/// frac((clock - start) x amp).
float SawTooth(float clock, float start, float amp);
/// |1 - 2 x (x - trunc(x))| with x = clock x cycle: 1 at every whole cycle, 0 half-way.
float Triangle(float clock, float cycle);
/// "", ".", "..", "..." in turn, each for half a second of clock.
std::string Dots(float clock);
}  // namespace curve_time

template <UtilFlavor F>
class CurveTimeOps {
  public:
    /// The curve at value clamped to 0..1, or that clamped value when there is no curve.
    static float CurveValue(const engine::AnimationCurve* curve, float value) {
        return curve_time::CurveValue(curve, value);
    }
    /// A saw-tooth from 0 towards 1, amp times per second of scaled time since time.
    static float GetTimeProagressValue(float time, float amp) {
        return curve_time::SawTooth(engine::Time::time(), time, amp);
    }
    /// CurveValue of the saw-tooth of scaled time since o.
    static float GetCurveTimeProagressValue(const engine::AnimationCurve* curve, float o, float amp) {
        return curve_time::CurveValue(curve, curve_time::SawTooth(engine::Time::time(), o, amp));
    }
    /// A triangle wave of scaled time, cycle times per second.
    static float GetProgressByTime(float cycle) { return curve_time::Triangle(engine::Time::time(), cycle); }
    /// A triangle wave of unscaled time, cycle times per second.
    static float GetProgressByUnscaledTime(float cycle) {
        return curve_time::Triangle(engine::Time::unscaledTime(), cycle);
    }
    /// Growing dots on unscaled time: "", ".", "..", "..." for half a second each.
    static std::string Pointing() { return curve_time::Dots(engine::Time::unscaledTime()); }
};

}  // namespace zumzum
