#pragma once
// Moves a transform along a Catmull-Rom curve from where it stands at the start through a list of points.
#include <optional>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TweenTrack.h"

namespace engine {

class PathTrack final : public TweenTrack {
  public:
    /// `local`: the points and the motion are in the parent's space, else in world space.
    PathTrack(Transform* target, std::vector<Vector3> points, bool local, int resolution);

    bool TargetAlive() const override { return target_ != nullptr; }
    void Begin() override;
    void Apply(float share) override;

  private:
    Ref<Transform> target_;
    std::vector<Vector3> points_;
    bool local_;
    int resolution_;
    std::optional<CatmullRomPath> path_;
};

}  // namespace engine
