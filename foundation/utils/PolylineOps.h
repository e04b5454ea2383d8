#pragma once
// Walks along polylines (lists of 3D points) of the common utility library.
#include <vector>

#include "engine/core/Math.h"
#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

// The work behind the facade members below; their comments give the contracts.
namespace polyline {
using Points = std::vector<engine::Vector3>;
float NavDistance(const Points& list);
std::vector<float> GetPointPercent(const Points& list);
engine::Vector3 GetVector3ByDis(UtilFlavor flavor, const Points& list, float dis);
engine::Vector3 GetVector3ByPercent(const Points& list, float percent);
int GetPointByProgress(const Points& list, float p);
Points GetRangeVector3(const Points& list, float p0, float p1);
engine::Vector3 GetNearestPoint(const Points& list, engine::Vector3 point);
float GetProgressByPoint(const Points& list, engine::Vector3 nearestPoint, engine::Vector3 curr);
}  // namespace polyline

template <UtilFlavor F>
class PolylineOps {
  public:
    /// The polyline's length; 0 for fewer than two points.
    static float NavDistance(const polyline::Points& list) { return polyline::NavDistance(list); }
    /// 0 for the first point, then each point's distance along the line over the whole length; [0] for
    /// fewer than two points.
    static std::vector<float> GetPointPercent(const polyline::Points& list) {
        return polyline::GetPointPercent(list);
    }
    /// The point at distance dis along the line (the last point beyond its end). With fewer than two
    /// points: Commonfun gives (0, 0, 0), CommonFunction the single point (the list must not be empty).
    static engine::Vector3 GetVector3ByDis(const polyline::Points& list, float dis) {
        return polyline::GetVector3ByDis(F, list, dis);
    }
    /// The point at fraction percent of the length; (0, 0, 0) above 1 or for fewer than two points.
    static engine::Vector3 GetVector3ByPercent(const polyline::Points& list, float percent) {
        return polyline::GetVector3ByPercent(list, percent);
    }
    /// The first point index whose fraction is at least p; 0 when none is.
    static int GetPointByProgress(const polyline::Points& list, float p) {
        return polyline::GetPointByProgress(list, p);
    }
    /// The points whose fractions lie between p0 and p1 (the first only together with the second).
    static polyline::Points GetRangeVector3(const polyline::Points& list, float p0, float p1) {
        return polyline::GetRangeVector3(list, p0, p1);
    }
    /// The list point nearest to point; (0, 0, 0) for an empty list.
    static engine::Vector3 GetNearestPoint(const polyline::Points& list, engine::Vector3 point) {
        return polyline::GetNearestPoint(list, point);
    }
    /// The fraction of the length at which curr lies, around the list point equal to nearestPoint; 0 when
    /// no point equals it.
    static float GetProgressByPoint(const polyline::Points& list, engine::Vector3 nearestPoint,
                                    engine::Vector3 curr) {
        return polyline::GetProgressByPoint(list, nearestPoint, curr);
    }
    /// GetProgressByPoint around the point nearest to point.
    static float GetProgress(const polyline::Points& list, engine::Vector3 point) {
        return polyline::GetProgressByPoint(list, polyline::GetNearestPoint(list, point), point);
    }
};

}  // namespace zumzum
