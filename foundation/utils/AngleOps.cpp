#include "foundation/utils/AngleOps.h"

#include <cmath>
#include <numbers>

namespace zumzum::angles {
using engine::Vector2;
using engine::Vector3;

namespace {
// +1 for 0 and above, -1 below and for NaN.
float Sign(float v) {
    return v >= 0 ? 1.0f : -1.0f;
}

// atan2(x, y) in degrees, moved into (0, 360].
float Bearing(float x, float y) {
    float degrees = std::atan2(x, y) * engine::Mathf::Rad2Deg;
    return degrees <= 0 ? degrees + 360 : degrees;
}

// A component pointing away from the side the start lies on is dropped; on the line it stays.
float KeepFacing(float start, float contact, float normal) {
    if ((start < contact && normal > 0) || (start > contact && normal < 0)) return 0;
    return normal;
}
}  // namespace

Vector2 NormalFix(Vector2 normal) {
    if (std::fabs(normal.x) > std::fabs(normal.y)) return {Sign(normal.x), 0};
    return {0, Sign(normal.y)};
}

Vector2 NormalFix(Vector2 startPos, Vector2 point, Vector2 normal) {
    return NormalFix(
        Vector2(KeepFacing(startPos.x, point.x, normal.x), KeepFacing(startPos.y, point.y, normal.y)));
}

Vector2 AngleForceToXY(float angle, float force) {
    double a = angle * std::numbers::pi / 180;
    return {static_cast<float>(std::sin(a) * force), static_cast<float>(std::cos(a) * force)};
}

float XYToAngle(Vector2 vector2) {
    return Bearing(vector2.x, vector2.y);
}

float PostionToAngle2(const engine::Transform& t1, const engine::Transform& t2) {
    Vector3 d = t1.position() - t2.position();
    return Bearing(d.x, d.y);
}

float PostionToAngle(const engine::Transform& t1, const engine::Transform& t2) {
    Vector3 d = t1.position() - t2.position();
    return Bearing(d.x, d.z);
}

float LookAtTarget(const engine::Transform* t, const engine::Transform* target) {
    if (t == nullptr || target == nullptr) return 0;
    Vector3 from = t->position();
    Vector3 to = target->position();
    return -(std::atan2(to.z - from.z, to.x - from.x) * engine::Mathf::Rad2Deg);
}

void UILookAtTarget(engine::Transform* item, const engine::Transform* target) {
    if (item == nullptr || target == nullptr) return;
    Vector3 d = target->position() - item->position();
    item->SetEulerAngles({0, 0, std::atan2(d.y, d.x) * 180 / 3.1415927f + 270});
}

float AngleDifference(float currentAngle, float targetAngle) {
    float d = currentAngle - targetAngle;
    if (d < -180)
        targetAngle -= 360;
    else if (d > 180)
        targetAngle += 360;
    return std::fabs(targetAngle - currentAngle);
}

}  // namespace zumzum::angles
