#pragma once
// Triangles as the renderer draws them: points with picture coordinates (0..1 across the sprite, v up), and
// the builders for the shapes the scene uses.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct MeshVertex {
    Vector2 position;
    Vector2 uv;
    constexpr bool operator==(const MeshVertex&) const = default;
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;  ///< three per triangle

    bool empty() const { return indices.empty(); }
    /// The least rectangle holding every vertex; empty at the origin for no vertex.
    Rect Bounds() const;
    /// The area the triangles cover.
    float Area() const;
    /// Adds a fan of triangles from the first point through the others in order.
    void AddFan(const std::vector<MeshVertex>& points);
    /// Moves every vertex through `map`, picture coordinates kept.
    template <class Map>
    void MapPositions(Map map) {
        for (MeshVertex& v : vertices)
            v.position = map(v.position);
    }

    /// A rectangle with the whole picture across it (mirrored on the axes asked).
    static Mesh Quad(Rect rect, bool flipX = false, bool flipY = false);
    /// An ellipse filling the rectangle, the picture spread across the rectangle.
    static Mesh Ellipse(Rect rect, int segments = 48);
    /// A band of that width centred on the segment; empty for a segment of no length.
    static Mesh Line(Vector2 from, Vector2 to, float width);
};

/// The point's place in the rectangle as picture coordinates: (0, 0) at the least corner, (1, 1) at the
/// other.
Vector2 UvIn(Rect rect, Vector2 point);

}  // namespace engine
