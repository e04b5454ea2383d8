#pragma once
// Where a clip stands as it plays: the time within the clip and the time played in all. Advancing it
// reports, in order, every event passed and every loop end (a clip played once ends once); an event at the
// clip's start is reported when the clip, or a new loop of it, starts.
#include <algorithm>

#include "engine/assets/AnimationClip.h"

namespace engine {

class ClipPlayhead {
  public:
    /// Seconds into the clip (0..length).
    float localTime() const { return local_; }
    /// Seconds played since the start, every loop counted.
    float totalTime() const { return total_; }
    /// Puts the playhead `seconds` into the clip; events at that time are reported by the next advance.
    void Seek(float seconds) {
        local_ = std::max(seconds, 0.0f);
        total_ = local_;
        atLoopStart_ = true;
        ended_ = false;
    }

    /// Moves on by `seconds` (not below 0). `onEvent(event)` and `onEnd()` return false to stop at once (the
    /// clip was replaced by a listener).
    template <class OnEvent, class OnEnd>
    void Advance(const AnimationClip& clip, bool loop, float seconds, OnEvent&& onEvent, OnEnd&& onEnd);

  private:
    static constexpr int kMaxLoopsPerAdvance = 1000;

    float local_ = 0;
    float total_ = 0;
    bool atLoopStart_ = true;  ///< events exactly at the local time are still to be reported
    bool ended_ = false;       ///< a clip played once has reported its end
};

template <class OnEvent, class OnEnd>
void ClipPlayhead::Advance(const AnimationClip& clip, bool loop, float seconds, OnEvent&& onEvent,
                           OnEnd&& onEnd) {
    seconds = std::max(seconds, 0.0f);
    total_ += seconds;
    const float length = clip.length();
    local_ = std::min(local_, length);
    float remaining = seconds;
    for (int pass = 0; pass < kMaxLoopsPerAdvance; ++pass) {
        const float end = std::min(local_ + remaining, length);
        for (const AnimationEvent& event : clip.events()) {
            bool after = event.time > local_ || (atLoopStart_ && event.time == local_);
            if (after && event.time <= end && !onEvent(event)) return;
        }
        atLoopStart_ = false;
        remaining -= end - local_;
        local_ = end;
        if (end < length) return;
        if (!loop) {
            if (!ended_) {
                ended_ = true;
                onEnd();
            }
            return;
        }
        if (!onEnd()) return;
        local_ = 0;
        atLoopStart_ = true;
        // A clip of no length ends once per advance; a loop landing exactly on its end starts the next
        // loop at the next advance.
        if (length <= 0 || remaining <= 0) return;
    }
}

}  // namespace engine
