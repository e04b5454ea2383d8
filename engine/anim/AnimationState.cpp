/*
 * Plays one animation per track and lets listeners change the tracks while Update is running.
 * Update advances each entry's playhead and forwards events and completions to the entry, then to
 * the state. An entry replaced or cleared meanwhile moves to retired_, which keeps it alive until
 * the outermost Update ends.
 */
#include "engine/anim/AnimationState.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const AnimationClip* animation = data_->FindAnimation(name);
    if (animation == nullptr || track < 0) {
        Log::Warning("skeleton animation '" + std::string(name) + "' not found");
        return nullptr;
    }
    // Skipped tracks stay null: setting track 2 on an empty state makes three slots, the first two
    // empty.
    if (size_t(track) >= tracks_.size()) tracks_.resize(size_t(track) + 1);
    Retire(std::move(tracks_[size_t(track)]));
    tracks_[size_t(track)] = std::make_unique<TrackEntry>(track, *animation, loop);
    return tracks_[size_t(track)].get();
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    return track >= 0 && size_t(track) < tracks_.size() ? tracks_[size_t(track)].get() : nullptr;
}

void AnimationState::ClearTrack(int track) {
    if (track >= 0 && size_t(track) < tracks_.size()) Retire(std::move(tracks_[size_t(track)]));
}

void AnimationState::ClearTracks() {
    for (auto& entry : tracks_)
        Retire(std::move(entry));
}

// Outside an update the entry is simply destroyed when this returns, and pointers to it become
// invalid.
void AnimationState::Retire(std::unique_ptr<TrackEntry> entry) {
    // An entry whose listener is running must outlive the call.
    if (entry && updating_ > 0) retired_.push_back(std::move(entry));
}

void AnimationState::Update(float seconds) {
    ++updating_;
    // Walked by index with the size read anew, because a listener's SetAnimation may resize
    // tracks_ and invalidate iterators.
    for (size_t track = 0; track < tracks_.size(); ++track) {
        TrackEntry* entry = tracks_[track].get();
        if (entry == nullptr) continue;
        // Comparing addresses is reliable because a replaced entry stays in retired_, so a new one
        // cannot reuse its address.
        auto current = [&] { return tracks_[track].get() == entry; };
        entry->playhead_.Advance(
            entry->Animation(), entry->Loop(), seconds * timeScale_ * entry->TimeScale(),
            [&](const AnimationEvent& event) {
                entry->Event.Invoke(*entry, event);
                if (current()) Event.Invoke(*entry, event);
                return current();
            },
            [&] {
                entry->Complete.Invoke(*entry);
                if (current()) Complete.Invoke(*entry);
                return current();
            });
    }
    // A listener may call Update again; only the outermost call, which brings the count back to 0,
    // may free entries.
    if (--updating_ == 0) retired_.clear();
}

const AnimationFrame* AnimationState::CurrentFrame() const {
    for (const auto& entry : tracks_)
        if (entry)
            if (const AnimationFrame* frame = entry->Animation().FrameAt(entry->AnimationTime()))
                return frame;
    return nullptr;
}

}  // namespace engine
