#pragma once
// Distances between points and nodes, and travel times under acceleration, of the common utility library.
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

// The work behind the facade members below; their comments give the contracts.
namespace motion {
float SquaredDistance(const engine::Transform* t, const engine::Transform* target);
const engine::Transform* NearestTransform(const std::vector<const engine::Transform*>& list,
                                          const engine::Transform* transform);
float DistanceBySpeedAccTime(float time, float speed, float acc, float max);
float GetTimeByDisSpeed(float dis, float speed, float acc);
float GetTimeByDisSpeed2(float dis, float speed, float acc, float max);
float DurationToSpeed(float dur);

/// The transform behind a list element: a pointer itself, or a handle's object.
template <class E>
const engine::Transform* TransformOf(const E& element) {
    if constexpr (std::is_pointer_v<E>)
        return element;
    else
        return element.Get();
}
}  // namespace motion

template <UtilFlavor F>
class MotionOps {
  public:
    /// The straight distance between two 2D points.
    static float Distance(engine::Vector2 pos,
                          engine::Vector2 endpos) requires(F == UtilFlavor::CommonFunction) {
        return engine::Vector2::Distance(pos, endpos);
    }
    /// The SQUARED distance between two nodes' world positions; 0 when either is absent.
    static float Distance(const engine::Transform* t, const engine::Transform* target) {
        return motion::SquaredDistance(t, target);
    }
    /// The present element nearest to transform (squared distance below 999999, the first of equals);
    /// transform itself when there is none or transform is absent. Elements are pointers or Refs.
    template <class E>
    static const engine::Transform* NearestTransform(const std::vector<E>& list,
                                                     const engine::Transform* transform) {
        std::vector<const engine::Transform*> transforms;
        for (const E& element : list)
            transforms.push_back(motion::TransformOf(element));
        return motion::NearestTransform(transforms, transform);
    }
    /// Distance covered in time seconds from speed with acceleration acc, up to the top speed max.
    static float DistanceBySpeedAccTime(float time, float speed, float acc, float max) {
        return motion::DistanceBySpeedAccTime(time, speed, acc, max);
    }
    /// Time to cover dis from speed with constant acceleration acc (NaN when it is never covered).
    static float GetTimeByDisSpeed(float dis, float speed, float acc) {
        return motion::GetTimeByDisSpeed(dis, speed, acc);
    }
    /// The inverse of DistanceBySpeedAccTime.
    static float GetTimeByDisSpeed2(float dis, float speed, float acc,
                                    float max) requires(F == UtilFlavor::Commonfun) {
        return motion::GetTimeByDisSpeed2(dis, speed, acc, max);
    }
    /// Cycles per second of a duration: 1 / dur, or 1 for a negative one.
    static float DurationToSpeed(float dur) { return motion::DurationToSpeed(dur); }
};

}  // namespace zumzum
