#pragma once
// A tween of one track: each loop runs the track from its start value to its end under an easing.
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/TweenTrack.h"

namespace engine {

class PropertyTween final : public TweenState {
  public:
    PropertyTween(uint64_t id, std::unique_ptr<TweenTrack> track, float duration);

    float Duration() const override { return duration_; }
    bool TargetsAlive() const override { return track_->TargetAlive(); }
    Easing easing;

  private:
    void Begin() override { track_->Begin(); }
    void Render(float position, long loop) override;
    void RenderStart() override { track_->Apply(easing(0)); }

    std::unique_ptr<TweenTrack> track_;
    float duration_;
};

}  // namespace engine
