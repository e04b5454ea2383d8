#include "foundation/utils/PolylineOps.h"

#include <algorithm>
#include <cassert>

namespace zumzum::polyline {
using engine::Vector3;

namespace {
bool SamePoint(Vector3 a, Vector3 b) {
    return (a - b).SqrMagnitude() < 1e-10f;
}
}  // namespace

float NavDistance(const Points& list) {
    float length = 0;
    for (size_t i = 1; i < list.size(); ++i)
        length += Vector3::Distance(list[i - 1], list[i]);
    return length;
}

std::vector<float> GetPointPercent(const Points& list) {
    std::vector<float> fractions{0};
    if (list.size() < 2) return fractions;
    // The running sums are those of NavDistance, so the last fraction is exactly 1.
    float total = NavDistance(list);
    float along = 0;
    for (size_t i = 1; i < list.size(); ++i) {
        along += Vector3::Distance(list[i - 1], list[i]);
        fractions.push_back(along / total);
    }
    return fractions;
}

Vector3 GetVector3ByDis(UtilFlavor flavor, const Points& list, float dis) {
    if (list.size() < 2) {
        if (flavor == UtilFlavor::Commonfun) return {};
        assert(!list.empty() && "GetVector3ByDis needs a point");
        return list.empty() ? Vector3{} : list.front();
    }
    float sum = 0;
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        float length = Vector3::Distance(list[i], list[i + 1]);
        sum += length;
        if (dis < sum) {
            float t = engine::Mathf::Clamp01((sum - dis) / length);
            return list[i + 1] + (list[i] - list[i + 1]) * t;
        }
    }
    return list.back();
}

Vector3 GetVector3ByPercent(const Points& list, float percent) {
    if (list.size() < 2) return {};
    std::vector<float> f = GetPointPercent(list);
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        if (percent <= f[i + 1]) {
            float t = engine::Mathf::Clamp01((percent - f[i]) / (f[i + 1] - f[i]));
            return list[i] + (list[i + 1] - list[i]) * t;
        }
    }
    return {};
}

int GetPointByProgress(const Points& list, float p) {
    std::vector<float> f = GetPointPercent(list);
    for (size_t i = 0; i < f.size(); ++i)
        if (p <= f[i]) return static_cast<int>(i);
    return 0;
}

Points GetRangeVector3(const Points& list, float p0, float p1) {
    float a = engine::Mathf::Clamp01(p0);
    float b = engine::Mathf::Clamp01(p1);
    float lo = std::min(a, b);
    float hi = std::max(a, b);
    std::vector<float> f = GetPointPercent(list);
    Points range;
    for (size_t j = 1; j < list.size(); ++j) {
        if (lo <= f[j] && f[j] <= hi) {
            if (j == 1) range.push_back(list[0]);
            range.push_back(list[j]);
        }
    }
    return range;
}

Vector3 GetNearestPoint(const Points& list, Vector3 point) {
    Vector3 nearest{};
    float best = 9999999;
    for (Vector3 candidate : list) {
        float d = Vector3::Distance(candidate, point);
        if (d < best) {
            best = d;
            nearest = candidate;
        }
    }
    return nearest;
}

float GetProgressByPoint(const Points& list, Vector3 nearestPoint, Vector3 curr) {
    std::vector<float> f = GetPointPercent(list);
    auto found =
        std::find_if(list.begin(), list.end(), [&](Vector3 p) { return SamePoint(p, nearestPoint); });
    if (found == list.end()) return 0;
    size_t i = static_cast<size_t>(found - list.begin());
    size_t prev = i == 0 ? 0 : i - 1;
    size_t next = std::min(i + 1, list.size() - 1);
    float a = Vector3::Distance(list[prev], curr);
    float b = Vector3::Distance(list[next], curr);
    return f[prev] + (f[next] - f[prev]) * a / (a + b);
}

}  // namespace zumzum::polyline
