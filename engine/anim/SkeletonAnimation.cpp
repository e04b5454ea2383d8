/*
 * Joins a skeleton to the animation state that drives it. Initialising builds both from the same
 * data; each update advances the state, then copies its current frame into the skeleton's pose,
 * which the drawing reads. While the state is advancing, a flag turns nested updates from
 * listeners into no-ops.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Behaviour(other),
      skeletonDataAsset(other.skeletonDataAsset),
      initialSkinName(other.initialSkinName),
      startingAnimation(other.startingAnimation),
      startingLoop(other.startingLoop),
      timeScale(other.timeScale) {}

void SkeletonAnimation::Initialize(bool overwrite) {
    if (IsValid() && !overwrite) return;
    // Checked before anything is replaced, so overwriting without data keeps the present skeleton
    // and state.
    if (skeletonDataAsset == nullptr) {
        Log::Warning("skeleton animation on '" + gameObject()->name() + "' has no skeleton data");
        return;
    }
    skeleton_ = std::make_unique<engine::Skeleton>(skeletonDataAsset);
    if (updating_) replacedState_ = std::move(state_);
    state_ = std::make_unique<engine::AnimationState>(skeletonDataAsset);
    if (!initialSkinName.empty()) skeleton_->SetSkin(initialSkinName);
    if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
    // Shows the starting frame without waiting for the next update. During an advance this call
    // returns at once, and the outer Update shows the new state's frame instead.
    Update(0);
}

void SkeletonAnimation::Update(float seconds) {
    if (!IsValid() || updating_) return;
    updating_ = true;
    state_->Update(seconds);
    updating_ = false;
    replacedState_.reset();
    // state_ is read again here because a listener may have replaced it. With no current frame the
    // skeleton keeps its last pose.
    if (const AnimationFrame* frame = state_->CurrentFrame()) skeleton_->ShowFrame(*frame);
}

void SkeletonAnimation::Update() {
    Update(Time::deltaTime() * timeScale);
}

const std::string& SkeletonAnimation::CurrentSprite() const {
    static const std::string none;
    return skeleton_ ? skeleton_->CurrentSprite() : none;
}

const AnimationFrame& SkeletonAnimation::CurrentPose() const {
    static const AnimationFrame setup;
    return skeleton_ ? skeleton_->pose() : setup;
}

}  // namespace engine
