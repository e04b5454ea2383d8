#pragma once
// Bounce normals, bearings and angle differences of the common utility library (degrees).
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

// The work behind the facade members below; their comments give the contracts.
namespace angles {
engine::Vector2 NormalFix(engine::Vector2 normal);
engine::Vector2 NormalFix(engine::Vector2 startPos, engine::Vector2 point, engine::Vector2 normal);
engine::Vector2 AngleForceToXY(float angle, float force);
float XYToAngle(engine::Vector2 vector2);
float PostionToAngle2(const engine::Transform& t1, const engine::Transform& t2);
float PostionToAngle(const engine::Transform& t1, const engine::Transform& t2);
float LookAtTarget(const engine::Transform* t, const engine::Transform* target);
void UILookAtTarget(engine::Transform* item, const engine::Transform* target);
float AngleDifference(float currentAngle, float targetAngle);
}  // namespace angles

template <UtilFlavor F>
class AngleOps {
  public:
    /// The dominant axis of a 2D normal: (sign x, 0) when |x| > |y|, else (0, sign y); sign of 0 is +1.
    static engine::Vector2 NormalFix(engine::Vector2 normal) requires(F == UtilFlavor::CommonFunction) {
        return angles::NormalFix(normal);
    }
    /// The bounce normal of a cast hit (contact point and surface normal) seen from startPos: each
    /// component pointing away from startPos's side is dropped, then snapped as above.
    static engine::Vector2 NormalFix(engine::Vector2 startPos, engine::Vector2 point,
                                     engine::Vector2 normal) requires(F == UtilFlavor::CommonFunction) {
        return angles::NormalFix(startPos, point, normal);
    }
    /// (sin a, cos a) x force: the angle counts from +y towards +x.
    static engine::Vector2 AngleForceToXY(float angle, float force) {
        return angles::AngleForceToXY(angle, force);
    }
    /// The angle of a direction from +y towards +x, in (0, 360].
    static float XYToAngle(engine::Vector2 vector2) { return angles::XYToAngle(vector2); }
    /// The bearing of t1 seen from t2 in the x-y plane, in (0, 360].
    static float PostionToAngle2(const engine::Transform& t1, const engine::Transform& t2) {
        return angles::PostionToAngle2(t1, t2);
    }
    /// The bearing of t1 seen from t2 in the x-z plane, in (0, 360].
    static float PostionToAngle(const engine::Transform& t1, const engine::Transform& t2) {
        return angles::PostionToAngle(t1, t2);
    }
    /// -(atan2 of the x-z offset to target) in degrees; 0 when either is absent.
    static float LookAtTarget(const engine::Transform* t, const engine::Transform* target) {
        return angles::LookAtTarget(t, target);
    }
    /// Turns an element drawn pointing up (+y) towards the target; nothing when either is absent.
    static void UILookAtTarget(engine::Transform* item, const engine::Transform* target) {
        angles::UILookAtTarget(item, target);
    }
    /// The unsigned difference of two angles after one wrap step.
    static float AngleDifference(float currentAngle, float TargetAngle) {
        return angles::AngleDifference(currentAngle, TargetAngle);
    }
};

}  // namespace zumzum
