/*
 * Decides whether two segments cross, in 2D or 3D, and measures how far a point lies from a
 * segment. The 2D test computes the intersection of the two lines and checks that it lies within
 * both segments, ends included. The 3D test computes no point: it rejects in stages, and a mere
 * touch at an end does not count.
 */
#include "foundation/utils/SegmentOps.h"

#include <algorithm>
#include <cmath>

namespace zumzum::segments {
using engine::Vector2;
using engine::Vector3;

namespace {
Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

bool BoxesApart(float a, float b, float c, float d) {
    return std::min(a, b) > std::max(c, d) || std::max(a, b) < std::min(c, d);
}
}  // namespace

bool IsCrossingLine(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    Vector2 u = b - a;
    Vector2 e = c - d;
    float den = u.y * e.x - u.x * e.y;
    // For (0,0)-(2,2) and (0,2)-(2,0), den is -8 and x is -8 / -8 = 1; y comes out as 1 in the
    // same way.
    float x = den == 0 ? 0 : (a.x * u.y * e.x + (c.y - a.y) * u.x * e.x - c.x * u.x * e.y) / den;
    float den2 = u.x * e.y - u.y * e.x;
    float y = den2 == 0 ? 0 : (a.y * u.x * e.y + (c.x - a.x) * u.y * e.y - c.y * u.y * e.x) / den2;
    // Written as "all within" so a NaN anywhere gives false.
    return (x - a.x) * (x - b.x) <= 0 && (x - c.x) * (x - d.x) <= 0 && (y - a.y) * (y - b.y) <= 0 &&
           (y - c.y) * (y - d.y) <= 0;
}

bool TryGetIntersectPoint(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    Vector3 u = b - a;
    Vector3 v = d - c;
    Vector3 w = a - c;
    // The triple product is zero when all four points share a plane; the side tests below mean
    // something only in that case.
    if (std::fabs(static_cast<double>(Dot(u, Cross(w, v)))) > 1e-6) return false;  // not coplanar
    if (static_cast<double>(Cross(u, v).SqrMagnitude()) <= 1e-6) return false;     // parallel
    if (BoxesApart(a.x, b.x, c.x, d.x) || BoxesApart(a.y, b.y, c.y, d.y) || BoxesApart(a.z, b.z, c.z, d.z))
        return false;
    // The crossed operand order makes the product positive when c and d lie on opposite sides. An
    // end exactly on the line gives 0 and so counts as no intersection.
    if (Dot(Cross(c - a, u), Cross(u, d - a)) <= 0) return false;  // c and d on one side of a-b
    if (Dot(Cross(w, v), Cross(v, b - c)) <= 0) return false;      // a and b on one side of c-d
    return true;
}

double PointToLine(Vector3 point1, Vector3 point2, Vector3 position) {
    double length = Vector3::Distance(point1, point2);
    double d1 = Vector3::Distance(point1, position);
    double d2 = Vector3::Distance(point2, position);
    if (d1 <= 1e-6 || d2 <= 1e-6) return 0;
    if (length <= 1e-6) return d1;
    // By Pythagoras, the angle at point1 is then 90 degrees or more, so the perpendicular foot
    // falls outside the segment.
    if (d2 * d2 >= length * length + d1 * d1) return d1;  // the nearest point of the segment is point1
    if (d1 * d1 >= length * length + d2 * d2) return d2;
    // Heron's formula gives the triangle's area, and twice the area over the base is the height.
    // With length 10, d1 6 and d2 8, s is 12, the area 24 and the result 4.8.
    double s = (length + d1 + d2) / 2;
    return 2 * std::sqrt(s * (s - length) * (s - d1) * (s - d2)) / length;
}

}  // namespace zumzum::segments
