/*
 * Computes squared distances, the nearest node, and distance or time under constant acceleration
 * with a top speed. The motion formulas split a trip into a speeding-up part and a part at top
 * speed, and the distance and time forms must keep the same split to stay inverse to each other.
 */
#include "foundation/utils/MotionOps.h"

#include <cmath>

namespace zumzum::motion {

float SquaredDistance(const engine::Transform* t, const engine::Transform* target) {
    if (t == nullptr || target == nullptr) return 0;
    return (t->position() - target->position()).SqrMagnitude();
}

const engine::Transform* NearestTransform(const std::vector<const engine::Transform*>& list,
                                          const engine::Transform* transform) {
    if (transform == nullptr) return transform;
    const engine::Transform* nearest = transform;
    float best = 999999;
    for (const engine::Transform* candidate : list) {
        // An absent element has no position: it is never the nearest.
        if (candidate == nullptr) continue;
        float d = SquaredDistance(candidate, transform);
        // The strict comparison keeps the first of equally near candidates. If the list holds
        // transform itself, its distance of 0 cannot be beaten.
        if (d < best) {
            best = d;
            nearest = candidate;
        }
    }
    return nearest;
}

float DistanceBySpeedAccTime(float time, float speed, float acc, float max) {
    if (speed + acc * time < max) return speed * time + acc / 2 * time * time;
    float ta = (max - speed) / acc;  // the time to reach max
    // With speed 2, acc 2 and max 10, ta is 4; for time 6 that is 2 * 10 at top speed plus 24
    // while accelerating, 44 in all.
    return (time - ta) * max + ta * speed + acc / 2 * ta * ta;
}

float GetTimeByDisSpeed(float dis, float speed, float acc) {
    if (acc == 0) return dis / speed;
    // Solves dis = speed * t + acc / 2 * t * t for t; the division by acc is why 0 is handled
    // above.
    return (std::sqrt(speed * speed + 2 * acc * dis) - speed) / acc;
}

float GetTimeByDisSpeed2(float dis, float speed, float acc, float max) {
    float ta = (max - speed) / acc;
    float sa = ta * speed + acc / 2 * ta * ta;  // covered while accelerating
    // With the same speed 2, acc 2 and max 10, sa is 24, so a distance of 44 takes 4 + 20 / 10 =
    // 6.
    if (dis > sa) return ta + (dis - sa) / max;
    return GetTimeByDisSpeed(dis, speed, acc);
}

float DurationToSpeed(float dur) {
    return dur < 0 ? 1 : 1 / dur;
}

}  // namespace zumzum::motion
