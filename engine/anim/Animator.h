#pragma once
// A clip animator: named states, one per clip (the state's name is the clip's), played one at a time on
// layer 0. The first clip is the state it starts in. The engine advances it every frame in scaled time
// (x its speed); a state of a looping clip plays over and over, any other stops on its last frame. Clip
// events go to the event listeners. The drawing reads the frame shown: CurrentSprite(), CurrentFrame().
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/CallbackList.h"
#include "engine/anim/ClipPlayhead.h"
#include "engine/core/Component.h"

namespace engine {

/// The state an animator plays on a layer.
struct AnimatorStateInfo {
    std::string name;  ///< the clip's name; empty when nothing plays
    /// Seconds of one play of the clip.
    float length = 0;
    /// Plays done: the integer part counts loops, the fraction is the share of the current one.
    float normalizedTime = 0;
    bool loop = false;
    bool IsName(std::string_view state) const { return name == state; }
};

class Animator : public Behaviour {
  public:
    Animator() = default;
    Animator(const Animator& other);

    /// The states; the first is the one it starts in.
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    /// Multiplies the time the engine advances it by.
    float speed = 1;

    /// Plays a state from `normalizedTime` x its length; layer -1 means 0, any other layer is ignored
    /// (logged). An unknown state (logged) leaves the current one playing.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
    /// What plays on a layer (only 0 has states).
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// The clip of a state; null when there is none.
    const AnimationClip* FindClip(std::string_view stateName) const;

    /// Advances the playing state by `seconds` (the speed not applied), reporting its events.
    void Update(float seconds);
    /// The frame shown now; null when nothing plays or the clip has no frames.
    const AnimationFrame* CurrentFrame() const;
    /// The sprite id drawn now; empty when the frame names none.
    const std::string& CurrentSprite() const;

    CallbackList<void(const AnimationEvent&)> events;

  protected:
    void Awake() override;
    void Update() override;

  private:
    std::shared_ptr<const AnimationClip> playing_;
    ClipPlayhead playhead_;
};

}  // namespace engine
