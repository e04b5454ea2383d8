#pragma once
// A skeleton with its animation state on an object, in the world or on a canvas. The engine advances it
// every frame in scaled time (x its own time scale); Update(seconds) advances it by hand. Until it is
// initialised (at Awake, or by Initialize) it has neither skeleton nor state. The drawing reads the frame
// shown: CurrentSprite(), and CurrentPose() for the tint, offset and scale.
#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"

namespace engine {

class SkeletonAnimation : public Behaviour {
  public:
    SkeletonAnimation() = default;
    /// A copy for instancing: the settings only; the copy builds its own skeleton when it wakes.
    SkeletonAnimation(const SkeletonAnimation& other);

    std::shared_ptr<const SkeletonData> skeletonDataAsset;
    /// The skin put on at initialisation; empty for the default.
    std::string initialSkinName;
    /// Played on track 0 at initialisation when not empty.
    std::string startingAnimation;
    bool startingLoop = false;
    /// Multiplies the time the engine advances it by.
    float timeScale = 1;

    /// Builds the skeleton and state from the data, puts on the initial skin and plays the starting
    /// animation. Without `overwrite` nothing happens when a skeleton is already built. Without data the
    /// component stays uninitialised (logged).
    void Initialize(bool overwrite);
    bool IsValid() const { return skeleton_ != nullptr; }
    /// Null until initialised.
    engine::Skeleton* Skeleton() const { return skeleton_.get(); }
    engine::AnimationState* AnimationState() const { return state_.get(); }

    /// Advances the state by `seconds` (the time scale not applied) and shows its frame; Update(0) shows
    /// what was just set.
    void Update(float seconds);
    /// The sprite id drawn now; empty until initialised.
    const std::string& CurrentSprite() const;
    /// What is drawn now (setup pose until initialised).
    const AnimationFrame& CurrentPose() const;

  protected:
    void Awake() override { Initialize(false); }
    void Update() override;

  private:
    std::unique_ptr<engine::Skeleton> skeleton_;
    std::unique_ptr<engine::AnimationState> state_;
    /// A state replaced by a listener while it was advancing; freed once the advance is over.
    std::unique_ptr<engine::AnimationState> replacedState_;
    bool updating_ = false;
};

}  // namespace engine
