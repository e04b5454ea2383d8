#include "foundation/utils/DeviceStateOps.h"

#include "engine/device/DeviceInfo.h"
#include "engine/device/Screen.h"
#include "engine/ui/Input.h"

namespace zumzum::device_state_ops {
namespace {
// Height over width of a 16:9 portrait screen.
constexpr float kPortraitAspect = 1.7777778f;

engine::Vector2 ScreenFraction(engine::Vector2 pixels) {
    return {pixels.x / static_cast<float>(engine::Screen::width()),
            pixels.y / static_cast<float>(engine::Screen::height())};
}
}  // namespace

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
    return EnumNetWorkState::None;
}

bool GetUserAuthorization(engine::UserAuthorization kind) {
    return engine::DeviceInfo::HasUserAuthorization(kind);
}

}  // namespace zumzum::device_state_ops
