/*
 * Carries an object towards an attractor by keeping a velocity between frames. Each update first
 * serves a pending launch request, then adds the pull to the velocity, turns it into this frame's
 * step and cuts that step on the limited axes. The step is either applied or replaced by a snap
 * onto the attractor, which also drops the reference and so ends the motion.
 */
#include "battle/visual/GravitySystem.h"

#include <cmath>
#include <iterator>
#include <numbers>
#include <string>

#include "battle/visual/SceneAnimTexts.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "foundation/core/MyDebug.h"
#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/TextValue.h"

namespace zumzum {
namespace {

/// A step along one axis that would carry the offset across 0 ends at 0 instead; on the line it stays there,
/// so an object never gets to the other side.
float CutAtZero(float offset, float step) {
    // With offset -3, a step of 5 would end at 2, so 3 comes back and the object lands on 0; a
    // step of 2 ends at -1 and passes unchanged. At offset 0 a step either way becomes 0.
    float after = offset + step;
    return (offset <= 0 && after > 0) || (offset >= 0 && after < 0) ? -offset : step;
}

bool LimitsY(GravitySystemLimitType type) {
    return type == GravitySystemLimitType::LimitY || type == GravitySystemLimitType::LimitXY;
}

bool LimitsX(GravitySystemLimitType type) {
    return type == GravitySystemLimitType::LimitX || type == GravitySystemLimitType::LimitXY;
}

}  // namespace

// Replaces the current velocity rather than adding to it. The angles spread about 30 degrees to
// either side of 180.
void GravitySystem::Launch() {
    int angle = engine::Random::Range(150, 210);
    int force = engine::Random::Range(300, 500);
    engine::Vector2 velocity =
        CommonFunction::AngleForceToXY(static_cast<float>(angle), static_cast<float>(force));
    m_speedX = velocity.x;
    m_speedY = velocity.y;
}

void GravitySystem::Update() {
    // Clearing the flag makes one request give one launch. This comes before the attractor check,
    // so a request is used up even while there is nothing to fly to.
    if (isSetSpeed) {
        isSetSpeed = false;
        Launch();
    }
    if (m_gravityPoint == nullptr) return;
    float dt = engine::Time::deltaTime();
    float angle = CommonFunction::PostionToAngle2(*m_gravityPoint, *transform());
    float radians = angle * std::numbers::pi_v<float> / 180;
    float sin = std::sin(radians);
    float cos = std::cos(radians);
    // Sine feeds x and cosine feeds y, so the angle counts from the y axis. The pull is the same
    // at every distance; only m_g and the frame time scale it.
    m_speedX += dt * sin * m_g;
    m_speedY += dt * cos * m_g;

    engine::Vector3 offset = CommonFunction::InverseTransformPoint(*m_gravityPoint, *transform());
    float distance = engine::Vector2(offset.x, offset.y).Magnitude();
    engine::Vector2 step(m_speedX * dt, m_speedY * dt);
    if (LimitsY(type)) step.y = CutAtZero(offset.y, step.y);
    if (LimitsX(type)) step.x = CutAtZero(offset.x, step.x);
    // The step is compared after the cuts. At distance 5 a step of length 4 is applied, while one
    // of length 5 or more snaps; a distance of 0 snaps too.
    if (distance > step.Magnitude()) {
        transform()->SetLocalPosition(transform()->localPosition() + engine::Vector3(step.x, step.y, 0));
    } else {
        transform()->SetPosition(m_gravityPoint->position());
        // Later frames now stop at the null check. The velocity stays, so a newly assigned
        // attractor starts from it unless a launch is requested.
        m_gravityPoint = nullptr;
    }
    if (MyDebug::isLog) {
        // The order must match the labels in kGravityLine, which are read with the same index.
        const float values[] = {angle, sin, cos, m_speedX, m_speedY, distance};
        std::string line;
        for (size_t i = 0; i < std::size(values); ++i)
            line.append(scene_anim_texts::kGravityLine[i]).append(StandardText(values[i]));
        MyDebug::LogDarkblue(line);
    }
}

}  // namespace zumzum
