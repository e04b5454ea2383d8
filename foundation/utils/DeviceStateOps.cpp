/*
 * Turns engine readings of screen, camera, pointer, battery and network into the values the
 * DeviceStateOps facade returns. The node functions first resolve the node and, where they
 * project, the main camera, and give a zero vector when either is absent; ScreenFraction then
 * makes pixels independent of the resolution. Pos3DToScreenPosition scales to a 1080-wide screen
 * instead and moves targets behind the camera out of sight. Nothing is cached here, so a call asks
 * the engine anew.
 */
#include "foundation/utils/DeviceStateOps.h"

#include "engine/device/DeviceInfo.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"

namespace zumzum::device_state_ops {
namespace {
// Height over width of a 16:9 portrait screen.
constexpr float kPortraitAspect = 1.7777778f;
// The width of the reference screen Pos3DToScreenPosition answers on, and where it puts what is behind.
constexpr int kReferenceWidth = 1080;
constexpr float kBehindSplitX = 360;
constexpr float kFarOff = 1000000;

engine::Vector2 ScreenFraction(engine::Vector2 pixels) {
    return {pixels.x / static_cast<float>(engine::Screen::width()),
            pixels.y / static_cast<float>(engine::Screen::height())};
}
}  // namespace

engine::Vector2 UIScreenPos(const engine::Ref<engine::Transform>& node) {
    const engine::Transform* present = node.Get();
    const engine::Camera* camera = engine::Camera::main();
    if (present == nullptr || camera == nullptr) return engine::Vector2::zero();
    return ScreenFraction(engine::Vector2(camera->WorldToScreenPoint(present->position())));
}

engine::Vector3 Pos3DToScreenPosition(const engine::Ref<engine::Transform>& target) {
    const engine::Transform* present = target.Get();
    const engine::Camera* camera = engine::Camera::main();
    const int width = engine::Screen::width(), height = engine::Screen::height();
    // The width is checked because the integer division below would otherwise divide by zero.
    if (present == nullptr || camera == nullptr || width <= 0) return engine::Vector3::zero();
    const engine::Vector3 world = present->position();
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    // Integer arithmetic cuts the height to whole units: a 720 x 1600 screen gives 1600 * 1080 /
    // 720 = 2400, and the pixel (360, 800) then lands on (540, 1200).
    const int referenceHeight = height * kReferenceWidth / width;
    engine::Vector3 out{screen.x / static_cast<float>(width) * kReferenceWidth,
                        screen.y / static_cast<float>(height) * static_cast<float>(referenceHeight), 0};
    const engine::Vector3 toTarget = (world - camera->transform()->position()).Normalized();
    const engine::Vector3 forward = engine::Camera::forward();
    // A negative dot product means the target lies more than 90 degrees away from forward.
    // Projection alone can still give such a point an x on the screen, hence the push: 540 becomes
    // -1000000 and 200 becomes 1000000.
    if (toTarget.x * forward.x + toTarget.y * forward.y + toTarget.z * forward.z < 0)
        out.x = out.x > kBehindSplitX ? -kFarOff : kFarOff;
    return out;
}

engine::Vector2 UIScreenPosOverlay(const engine::Ref<engine::Transform>& node) {
    const engine::Transform* present = node.Get();
    if (present == nullptr) return engine::Vector2::zero();
    return ScreenFraction(engine::Vector2(present->position()));
}

engine::Vector2 MousePosition() {
    return ScreenFraction(engine::Input::mousePosition());
}

float ScreenHegiht() {
    return static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width()) /
           kPortraitAspect;
}

float GetBatteryLevel() {
    // The level's shortest text reads back as the same float, so the text round trip changes nothing.
    return engine::DeviceInfo::batteryLevel() * 100;
}

EnumNetWorkState GetNetWorkState() {
    switch (engine::DeviceInfo::internetReachability()) {
        case engine::NetworkReachability::NotReachable:
            return EnumNetWorkState::No;
        case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
            return EnumNetWorkState::Wif;
        case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
            return EnumNetWorkState::Mobile;
    }
    // A reachability value outside the three cases ends here; GetNetWorkIsOpen counts None as
    // closed, just like No.
    return EnumNetWorkState::None;
}

bool GetUserAuthorization(engine::UserAuthorization kind) {
    return engine::DeviceInfo::HasUserAuthorization(kind);
}

}  // namespace zumzum::device_state_ops
