#pragma once
// The animations a skeleton plays, one entry per track, advanced by time. Entries report events and ends to
// their own listeners first, then to the state's. A listener may set another animation on the track: the
// replaced entry reports nothing more.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"

namespace engine {

class AnimationState {
  public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& Data() const { return *data_; }
    /// Plays the named animation on a track from its start, replacing what played there. Null (logged) for
    /// a name the data lacks or a negative track; the track is then left as it was. The entry lives until it
    /// is replaced or cleared.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    /// The entry on a track; null when none plays there.
    TrackEntry* GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    /// Moves every entry on by `seconds` x the state's x the entry's time scale, reporting what it passes.
    void Update(float seconds);
    /// The frame shown by the lowest track whose animation has frames; null when none has.
    const AnimationFrame* CurrentFrame() const;

    /// Multiplies every entry's time.
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    CallbackList<void(TrackEntry&)> Complete;
    CallbackList<void(TrackEntry&, const AnimationEvent&)> Event;

  private:
    void Retire(std::unique_ptr<TrackEntry> entry);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::unique_ptr<TrackEntry>> tracks_;
    std::vector<std::unique_ptr<TrackEntry>> retired_;  ///< replaced while their listeners run
    int updating_ = 0;
    float timeScale_ = 1;
};

}  // namespace engine
