#pragma once
// One animation playing on a track of an animation state: the clip, its loop flag, its own time scale, how
// far it has played, and the listeners of its events and of its ends (every loop end of a looping entry,
// the one end of an entry played once).
#include "engine/anim/CallbackList.h"
#include "engine/anim/ClipPlayhead.h"

namespace engine {

class TrackEntry {
  public:
    TrackEntry(int trackIndex, const AnimationClip& animation, bool loop)
        : trackIndex_(trackIndex), animation_(&animation), loop_(loop) {}
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    int TrackIndex() const { return trackIndex_; }
    const AnimationClip& Animation() const { return *animation_; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    /// Multiplies the state's time scale for this entry.
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    /// Seconds played, every loop counted.
    float TrackTime() const { return playhead_.totalTime(); }
    /// Seconds into the animation.
    float AnimationTime() const { return playhead_.localTime(); }
    /// Whether an entry played once has reached its end.
    bool IsComplete() const { return !loop_ && playhead_.localTime() >= animation_->length(); }

    CallbackList<void(TrackEntry&)> Complete;
    CallbackList<void(TrackEntry&, const AnimationEvent&)> Event;

  private:
    friend class AnimationState;
    int trackIndex_;
    const AnimationClip* animation_;
    bool loop_;
    float timeScale_ = 1;
    ClipPlayhead playhead_;
};

}  // namespace engine
