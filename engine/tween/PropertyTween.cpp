/*
 * Turns a position within a loop into eased progress for the track.
 */
#include "engine/tween/PropertyTween.h"

#include <algorithm>

namespace engine {

PropertyTween::PropertyTween(uint64_t id, std::unique_ptr<TweenTrack> track, float duration)
    : TweenState(id), track_(std::move(track)), duration_(std::max(duration, 0.0f)) {}

void PropertyTween::Render(float position, long loop) {
    float progress = duration_ > 0 ? position / duration_ : 1;
    // Loops count from 0, so the odd ones are mirrored, before easing: 0.25 becomes 0.75.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;
    track_->Apply(easing(progress));
}

}  // namespace engine
