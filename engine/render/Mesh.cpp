/*
 * Builds flat shapes as indexed triangles and measures them. Quad, Ellipse and Line each lay out
 * an ordered run of points, and AddFan turns that run into vertices and index triples. Quad and
 * Ellipse get their picture coordinates from UvIn, measured against the same rectangle that places
 * the points.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vector2 UvIn(Rect rect, Vector2 point) {
    // A side of zero length gives 0 on its axis instead of a division by zero.
    return {rect.width != 0 ? (point.x - rect.x) / rect.width : 0,
            rect.height != 0 ? (point.y - rect.y) / rect.height : 0};
}

Rect Mesh::Bounds() const {
    if (vertices.empty()) return {};
    Vector2 lo = vertices.front().position, hi = lo;
    for (const MeshVertex& v : vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

float Mesh::Area() const {
    float area = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vector2 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                c = vertices[indices[i + 2]].position;
        // Half the cross product of two edges; fabs makes the winding order irrelevant.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

void Mesh::AddFan(const std::vector<MeshVertex>& points) {
    if (points.size() < 3) return;
    // Indices count from the vertices already held, so fans can be added one after another: four
    // points added to a mesh of four give 4, 5, 6 and 4, 6, 7.
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), points.begin(), points.end());
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
        indices.insert(indices.end(), {first, first + i, first + i + 1});
}

Mesh Mesh::Quad(Rect rect, bool flipX, bool flipY) {
    auto corner = [&](float x, float y) {
        Vector2 uv = UvIn(rect, {x, y});
        if (flipX) uv.x = 1 - uv.x;
        if (flipY) uv.y = 1 - uv.y;
        return MeshVertex{{x, y}, uv};
    };
    Mesh mesh;
    mesh.AddFan({corner(rect.xMin(), rect.yMin()), corner(rect.xMin(), rect.yMax()),
                 corner(rect.xMax(), rect.yMax()), corner(rect.xMax(), rect.yMin())});
    return mesh;
}

Mesh Mesh::Ellipse(Rect rect, int segments) {
    Vector2 centre = rect.center();
    std::vector<MeshVertex> points{{centre, UvIn(rect, centre)}};
    segments = std::max(segments, 3);
    // The last step repeats the first rim point to close the fan: 48 segments give 50 points with
    // the centre, and 48 triangles.
    for (int i = 0; i <= segments; ++i) {
        float angle = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        Vector2 p{centre.x + std::cos(angle) * rect.width / 2, centre.y + std::sin(angle) * rect.height / 2};
        points.push_back({p, UvIn(rect, p)});
    }
    Mesh mesh;
    mesh.AddFan(points);
    return mesh;
}

Mesh Mesh::Line(Vector2 from, Vector2 to, float width) {
    Vector2 along = (to - from).Normalized();
    if (along == Vector2::zero()) return {};
    Vector2 side = Vector2{-along.y, along.x} * (width / 2);
    Mesh mesh;
    mesh.AddFan({{from - side, {0, 0}}, {from + side, {0, 1}}, {to + side, {1, 1}}, {to - side, {1, 0}}});
    return mesh;
}

}  // namespace engine
