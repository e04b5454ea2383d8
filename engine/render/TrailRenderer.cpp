/*
 * Records the world places an object passes and joins them into a band. LateUpdate expires old
 * points and adds new ones, Positions appends the present place, and LocalMesh makes a quad
 * between neighbouring places.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace engine {

void TrailRenderer::LateUpdate() {
    const float now = Time::time();
    // Expiry runs first, so when an object rests until its last point is too old, the list empties
    // and the place is recorded afresh.
    std::erase_if(points_, [&](const Point& p) { return now - p.born >= time_; });
    const Vector3 here = transform()->position();
    if (points_.empty() || (here - points_.back().position).Magnitude() >= minVertexDistance_)
        points_.push_back({here, now});
}

std::vector<Vector3> TrailRenderer::Positions() const {
    std::vector<Vector3> positions;
    positions.reserve(points_.size() + 1);
    for (const Point& p : points_)
        positions.push_back(p.position);
    const Vector3 here = transform()->position();
    if (points_.empty() || points_.back().position != here) positions.push_back(here);
    return positions;
}

Mesh TrailRenderer::LocalMesh() const {
    const std::vector<Vector3> places = Positions();
    Mesh band;
    const size_t n = places.size();
    // Index 0 is the oldest place and gets endWidth_: with widths 1 and 0 and five places, index 1
    // gives 0.25. The loop needs two places, so n - 1 is not zero when this is called.
    auto widthAt = [&](size_t i) {
        const float fromEnd = static_cast<float>(i) / static_cast<float>(n - 1);
        return endWidth_ + (startWidth_ - endWidth_) * fromEnd;
    };
    for (size_t i = 0; i + 1 < n; ++i) {
        const Vector2 a(places[i]), b(places[i + 1]);
        const Vector2 along = (b - a).Normalized();
        if (along == Vector2::zero()) continue;
        const Vector2 side{-along.y, along.x};
        const float wa = widthAt(i) / 2, wb = widthAt(i + 1) / 2;
        const float ua = static_cast<float>(i) / static_cast<float>(n - 1);
        const float ub = static_cast<float>(i + 1) / static_cast<float>(n - 1);
        const MeshVertex corners[] = {{a + side * wa, {ua, 1}},
                                      {a - side * wa, {ua, 0}},
                                      {b - side * wb, {ub, 0}},
                                      {b + side * wb, {ub, 1}}};
        std::vector<MeshVertex> quad;
        // Corners are worked out in world space, which keeps widths in world units, and only then
        // taken into the object's space.
        for (MeshVertex corner : corners)
            quad.push_back(
                {Vector2(transform()->InverseTransformPoint(Vector3(corner.position))), corner.uv});
        band.AddFan(quad);
    }
    return band;
}

}  // namespace engine
