/*
 * Update derives pitch and heading from the vector to the main camera, keeps them in Tmp and
 * applies the heading turned by 180 degrees.
 */
#include "ui/behaviours/LookatCamera.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace zumzum {
namespace {
float Degrees0To360(float degrees) {
    // fmod keeps the sign of its dividend: -90 stays -90 and then becomes 270, while 450 becomes
    // 90.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}
}  // namespace

void LookatCamera::Update() {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    Tmp = transform()->eulerAngles();
    const engine::Vector3 toCamera = camera->transform()->position() - transform()->position();
    const float flat = std::sqrt(toCamera.x * toCamera.x + toCamera.z * toCamera.z);
    // Looking at one's own position turns nothing; looking straight up or down keeps the heading.
    if (toCamera != engine::Vector3::zero()) {
        Tmp.x = Degrees0To360(-std::atan2(toCamera.y, flat) * engine::Mathf::Rad2Deg);
        if (flat > 0) Tmp.y = Degrees0To360(std::atan2(toCamera.x, toCamera.z) * engine::Mathf::Rad2Deg);
        Tmp.z = 0;
    }
    // A camera straight along +x gives Tmp.y = 90 and a final y of 270. The pitch in Tmp.x is left
    // out, so a higher or lower camera does not tilt the object.
    transform()->SetEulerAngles({0, Degrees0To360(Tmp.y + 180), Tmp.z});
}

}  // namespace zumzum
