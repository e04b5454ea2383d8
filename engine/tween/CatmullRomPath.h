#pragma once
// A Catmull-Rom curve through a list of points, walked at an even speed: a point at a share of the curve's
// length, measured over `resolution` straight pieces per segment.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class CatmullRomPath {
  public:
    /// The curve through every point in order; the end points repeat as their own outer controls.
    CatmullRomPath(std::vector<Vector3> points, int resolution = 10);

    /// The point at a share (0..1, clamped) of the curve's length; the only point for a single one.
    Vector3 PointAt(float share) const;
    float Length() const { return samples_.empty() ? 0 : lengths_.back(); }

  private:
    Vector3 Segment(size_t index, float s) const;

    std::vector<Vector3> points_;
    std::vector<Vector3> samples_;
    std::vector<float> lengths_;  ///< the length from the start to each sample
};

}  // namespace engine
