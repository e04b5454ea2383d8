#include "foundation/timers/ProgressFunction.h"

#include "engine/time/Time.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum {

ProgressFunction::ProgressFunction(DelayFloatDelegate fun, DelayVoidDelegate endfun,
                                   engine::Ref<engine::GameObject> owner, float value0, float value1,
                                   float duration, std::optional<engine::AnimationCurve> curve, bool isloop)
    : fun(std::move(fun)),
      endfun(std::move(endfun)),
      m_obj(owner),
      value0(value0),
      value1(value1),
      duration(duration),
      time(engine::Time::time()),
      endtime(time + duration),
      delta(value1 - value0),
      isloop(isloop),
      curve(std::move(curve)),
      isCurve(this->curve.has_value()) {}

float ProgressFunction::Ease(float x) const {
    return Commonfun::CurveValue(curve ? &*curve : nullptr, x);
}

TweenStep ProgressFunction::ValueStep(float now) {
    if (now >= endtime) {
        if (!isloop) return {isCurve ? value0 + Ease(1) * delta : value1, true};
        time += duration;
        endtime += duration;
    }
    // A looping tween without length stays at its end instead of dividing by zero.
    float t = duration > 0 ? (now - time) / duration : 1.0f;
    float f = isCurve ? Ease(t) : t;
    return {value0 + f * delta, false};
}

TweenStep ProgressFunction::DeltaStep(float now, float step) {
    if (now < endtime) {
        float s = step / duration;
        float share = isCurve ? Ease(Progress + s) - Ease(Progress) : s;
        Progress += s;
        return {share, false};
    }
    if (isloop) {
        endtime += duration;
        float back = isCurve ? Ease(0) - Ease(Progress) : -Progress;
        Progress = 0;
        return {back, false};
    }
    return {isCurve ? Ease(1) - Ease(Progress) : 1 - Progress, true};
}

}  // namespace zumzum
