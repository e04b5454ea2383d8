/*
 * Builds the curve in Begin, from where the target stands at that moment, so Begin has to run
 * before Apply, which reads path_.
 */
#include "engine/tween/PathTrack.h"

namespace engine {

PathTrack::PathTrack(Transform* target, std::vector<Vector3> points, bool local, int resolution)
    : target_(target), points_(std::move(points)), local_(local), resolution_(resolution) {}

void PathTrack::Begin() {
    std::vector<Vector3> through;
    through.reserve(points_.size() + 1);
    // The target's own position goes first, so a share of 0 leaves it in place.
    through.push_back(local_ ? target_->localPosition() : target_->position());
    through.insert(through.end(), points_.begin(), points_.end());
    path_.emplace(std::move(through), resolution_);
}

void PathTrack::Apply(float share) {
    Vector3 point = path_->PointAt(share);
    if (local_)
        target_->SetLocalPosition(point);
    else
        target_->SetPosition(point);
}

}  // namespace engine
