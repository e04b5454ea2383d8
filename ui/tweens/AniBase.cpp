/*
 * Hands a tween's work to the timer service and finishes it. Both play methods pass End as the
 * completion call and the component's own object as the owner, so a derived tween supplies just
 * its per-step function.
 */
#include "ui/tweens/AniBase.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace zumzum {

void AniBase::LogNoTarget(std::string_view tween) {
    engine::Log::Error(std::string(tween) + ": Create was given no object to animate; no tween runs");
}

void AniBase::End() {
    // The callback runs before Destroy because it is a member of this component; an empty one is
    // skipped.
    if (m_callBack.IsAlive()) m_callBack();
    Destroy(this);
}

void AniBase::PlayValue(DelayFunction::FloatDelegate onValue, float from, float to, float dur, float delay,
                        const engine::AnimationCurve* curve, bool isLoop) {
    DelayFunction::static_ProgressFunction(std::move(onValue), EndCall(), gameObject(), from, to, dur, delay,
                                           curve, isLoop);
}

void AniBase::PlayDelta(DelayFunction::FloatDelegate onShare, float dur, float delay,
                        const engine::AnimationCurve* curve, bool isLoop) {
    DelayFunction::static_DeltaFunction(std::move(onShare), EndCall(), gameObject(), dur, delay, curve,
                                        isLoop);
}

}  // namespace zumzum
