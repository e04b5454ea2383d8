/*
 * Plays one clip at a time out of a list. Choosing a state stores a shared pointer to its clip and
 * seeks the playhead; each update then moves the playhead, sends the events it passes to the
 * listeners, and the frame queries turn the playhead's time into a frame. The playing clip is held
 * apart from the list, so changing the list does not stop it.
 */
#include "engine/anim/Animator.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

// The playing clip, the playhead and the listeners are left out, so a copy starts with nothing
// playing and no one listening.
Animator::Animator(const Animator& other) : Behaviour(other), clips(other.clips), speed(other.speed) {}

void Animator::Awake() {
    // A state chosen before waking is kept. When the first clip is null nothing starts; later
    // clips are not tried.
    if (playing_ == nullptr && !clips.empty() && clips.front()) Play(clips.front()->name());
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (layer > 0) {
        Log::Warning("animator on '" + gameObject()->name() + "' has no layer " + std::to_string(layer));
        return;
    }
    for (const auto& clip : clips) {
        if (clip && clip->name() == stateName) {
            playing_ = clip;
            // For a 2 s clip, normalizedTime 0.25 seeks to 0.5 s. Asking for the state already
            // playing restarts it.
            playhead_.Seek(normalizedTime * clip->length());
            return;
        }
    }
    Log::Warning("animator on '" + gameObject()->name() + "' has no state '" + std::string(stateName) + "'");
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer != 0 || playing_ == nullptr) return {};
    float length = playing_->length();
    // A 2 s clip played for 5 s gives 2.5. The total keeps counting after a clip that does not
    // loop has ended, so the value can pass 1 there too.
    return {.name = playing_->name(),
            .length = length,
            .normalizedTime = length > 0 ? playhead_.totalTime() / length : 1,
            .loop = playing_->isLooping()};
}

const AnimationClip* Animator::FindClip(std::string_view stateName) const {
    for (const auto& clip : clips)
        if (clip && clip->name() == stateName) return clip.get();
    return nullptr;
}

void Animator::Update(float seconds) {
    if (playing_ == nullptr) return;
    // Kept alive and compared: a listener may play another state.
    std::shared_ptr<const AnimationClip> clip = playing_;
    playhead_.Advance(
        *clip, clip->isLooping(), seconds,
        [&](const AnimationEvent& event) {
            events.Invoke(event);
            // False ends the advance, so the old clip's later events are not reported and the
            // position set for the new clip is left alone.
            return playing_ == clip;
        },
        [] { return true; });
}

void Animator::Update() {
    Update(Time::deltaTime() * speed);
}

const AnimationFrame* Animator::CurrentFrame() const {
    return playing_ ? playing_->FrameAt(playhead_.localTime()) : nullptr;
}

const std::string& Animator::CurrentSprite() const {
    static const std::string none;
    const AnimationFrame* frame = CurrentFrame();
    return frame ? frame->sprite : none;
}

}  // namespace engine
