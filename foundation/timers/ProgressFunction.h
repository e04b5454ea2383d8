#pragma once
// The record of a value tween or an increment tween, with the per-frame rules of both.
#include <optional>

#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/timers/DelayDelegates.h"

namespace zumzum {

/// One frame of a tween: the value to pass to the callback, and whether the tween ends with it.
struct TweenStep {
    float value = 0;
    bool finished = false;
};

struct ProgressFunction {
    /// Starts a cycle at the current scaled clock. No curve means linear progress.
    ProgressFunction(DelayFloatDelegate fun, DelayVoidDelegate endfun, engine::Ref<engine::GameObject> owner,
                     float value0, float value1, float duration, std::optional<engine::AnimationCurve> curve,
                     bool isloop);

    /// Value tween at scaled clock `now`: value0 + progress x delta; the end value when it finishes.
    TweenStep ValueStep(float now);
    /// Increment tween at scaled clock `now` after a frame of `step` scaled seconds: this frame's share.
    TweenStep DeltaStep(float now, float step);

    DelayFloatDelegate fun;
    DelayVoidDelegate endfun;
    engine::Ref<engine::GameObject> m_obj;
    float value0 = 0;
    float value1 = 0;
    /// Seconds of scaled time per cycle.
    float duration = 0;
    /// Scaled-clock start and end of the current cycle.
    float time = 0;
    float endtime = 0;
    float delta = 0;
    bool isloop = false;
    std::optional<engine::AnimationCurve> curve;
    bool isCurve = false;
    /// Progress accumulated by an increment tween, 0..1.
    float Progress = 0;

  private:
    float Ease(float x) const;
};

}  // namespace zumzum
