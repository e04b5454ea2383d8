/*
 * Walks the curve once at construction, storing points and their running lengths, so a lookup
 * needs no curve maths. PointAt turns a share into a length, finds the first sample at or past it
 * and goes straight between that sample and the one before. samples_ and lengths_ grow in step, so
 * one index serves both.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>

namespace engine {

CatmullRomPath::CatmullRomPath(std::vector<Vector3> points, int resolution) : points_(std::move(points)) {
    if (points_.empty()) return;
    resolution = std::max(resolution, 1);
    samples_.push_back(points_.front());
    lengths_.push_back(0);
    // Steps start at 1 because a segment's start is already stored: 3 points at resolution 10 give
    // 21 samples.
    for (size_t segment = 0; segment + 1 < points_.size(); ++segment) {
        for (int step = 1; step <= resolution; ++step) {
            Vector3 point = Segment(segment, float(step) / float(resolution));
            lengths_.push_back(lengths_.back() + Vector3::Distance(samples_.back(), point));
            samples_.push_back(point);
        }
    }
}

Vector3 CatmullRomPath::Segment(size_t index, float s) const {
    const Vector3& p1 = points_[index];
    const Vector3& p2 = points_[index + 1];
    const Vector3& p0 = index > 0 ? points_[index - 1] : p1;
    const Vector3& p3 = index + 2 < points_.size() ? points_[index + 2] : p2;
    float s2 = s * s, s3 = s2 * s;
    return (p1 * 2 + (p2 - p0) * s + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * s2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * s3) *
           0.5f;
}

Vector3 CatmullRomPath::PointAt(float share) const {
    if (samples_.empty()) return {};
    float total = lengths_.back();
    if (total <= 0) return samples_.back();
    float wanted = Mathf::Clamp01(share) * total;
    auto next = std::lower_bound(lengths_.begin(), lengths_.end(), wanted);
    // A share of 0 lands here, which keeps i - 1 in range below.
    if (next == lengths_.begin()) return samples_.front();
    if (next == lengths_.end()) return samples_.back();
    size_t i = size_t(next - lengths_.begin());
    float span = lengths_[i] - lengths_[i - 1];
    // With lengths 0, 2, 5 and 3 wanted, i is 2 and s is 1/3.
    float s = span > 0 ? (wanted - lengths_[i - 1]) / span : 1;
    return samples_[i - 1] + (samples_[i] - samples_[i - 1]) * s;
}

}  // namespace engine
