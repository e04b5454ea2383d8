/*
 * Stores a chain's points in world space and converts them to the object's space while building
 * the mesh, so the stored points do not depend on the object's transform.
 */
#include "battle/effects/ThunderLine.h"

#include "engine/core/Transform.h"

namespace zumzum {

void ThunderLine::SetPositions(const std::vector<engine::Vector2>& chainList) {
    points.clear();
    for (engine::Vector2 point : chainList)
        points.push_back({point.x, point.y, 0});
}

engine::Mesh ThunderLine::LocalMesh() const {
    engine::Mesh band;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const engine::Vector3 from = transform()->InverseTransformPoint(points[i]);
        const engine::Vector3 to = transform()->InverseTransformPoint(points[i + 1]);
        const engine::Mesh stretch = engine::Mesh::Line({from.x, from.y}, {to.x, to.y}, kWidth);
        // A stretch numbers its vertices from 0, so its indices move up by the vertices already in
        // the band: with 4 there, index 2 becomes 6.
        const int base = static_cast<int>(band.vertices.size());
        band.vertices.insert(band.vertices.end(), stretch.vertices.begin(), stretch.vertices.end());
        for (int index : stretch.indices)
            band.indices.push_back(base + index);
    }
    return band;
}

}  // namespace zumzum
