#pragma once
// Segment crossing and point-to-segment distance tests of the common utility library.
#include "engine/core/Math.h"
#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

// The work behind the facade members below; their comments give the contracts.
namespace segments {
bool IsCrossingLine(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Vector2 d);
bool TryGetIntersectPoint(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d);
double PointToLine(engine::Vector3 point1, engine::Vector3 point2, engine::Vector3 position);
}  // namespace segments

template <UtilFlavor F>
class SegmentOps {
  public:
    /// Whether the 2D segments a-b and c-d cross, judged by their lines' intersection point (parallel
    /// lines are taken to meet at the origin).
    static bool IsCrossingLine(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Vector2 d) {
        return segments::IsCrossingLine(a, b, c, d);
    }
    /// IsCrossingLine on the (x, z) components.
    static bool IsCrossingLineV3(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d) {
        return segments::IsCrossingLine({a.x, a.z}, {b.x, b.z}, {c.x, c.z}, {d.x, d.z});
    }
    /// Whether the 3D segments a-b and c-d intersect (coplanar, not parallel, each straddling the other).
    static bool TryGetIntersectPoint(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c,
                                     engine::Vector3 d) {
        return segments::TryGetIntersectPoint(a, b, c, d);
    }
    /// The distance from position to the segment point1-point2.
    static double pointToLine(engine::Vector3 point1, engine::Vector3 point2, engine::Vector3 position) {
        return segments::PointToLine(point1, point2, position);
    }
};

}  // namespace zumzum
