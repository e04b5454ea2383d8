#pragma once
// Screen, pointer and device state as the game reads it: positions as fractions of the screen, the screen's
// height against a 16:9 portrait screen, battery level, network state and permissions.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/device/UserAuthorization.h"
#include "foundation/utils/EnumNetWorkState.h"
#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

// The work behind the facade members below; their comments give the contracts.
namespace device_state_ops {
engine::Vector2 UIScreenPos(const engine::Ref<engine::Transform>& node);
engine::Vector2 UIScreenPosOverlay(const engine::Ref<engine::Transform>& node);
engine::Vector3 Pos3DToScreenPosition(const engine::Ref<engine::Transform>& target);
engine::Vector2 MousePosition();
float ScreenHegiht();
float GetBatteryLevel();
EnumNetWorkState GetNetWorkState();
bool GetUserAuthorization(engine::UserAuthorization kind);
}  // namespace device_state_ops

template <UtilFlavor F>
class DeviceStateOps {
  public:
    /// The node's world position through the main camera to screen pixels, divided by the screen's width and
    /// height (0..1 on the screen); (0, 0) when the node or the main camera is absent.
    static engine::Vector2 UIScreenPos(const engine::Ref<engine::Transform>& node) requires(
        F == UtilFlavor::Commonfun) {
        return device_state_ops::UIScreenPos(node);
    }
    /// (world x / screen width, world y / screen height) for a node of an overlay canvas, whose world units
    /// are pixels; (0, 0) when the node is absent.
    static engine::Vector2 UIScreenPosOverlay(const engine::Ref<engine::Transform>& node) requires(
        F == UtilFlavor::Commonfun) {
        return device_state_ops::UIScreenPosOverlay(node);
    }
    /// The target's place on a screen 1080 units wide: its screen pixel through the main camera, x scaled by
    /// 1080 / width and y by (height x 1080 / width, a whole number) / height, z 0. A target behind the
    /// camera is put far off the screen: x becomes -1000000 when it was above 360, else 1000000. (0, 0, 0)
    /// when the target or the main camera is absent.
    static engine::Vector3 Pos3DToScreenPosition(const engine::Ref<engine::Transform>& target) {
        return device_state_ops::Pos3DToScreenPosition(target);
    }
    /// The pointer's screen position divided by screen width and height.
    static engine::Vector2 MousePosition() requires(F == UtilFlavor::Commonfun) {
        return device_state_ops::MousePosition();
    }
    /// (screen height / screen width) / 1.7777778: 1 on a 16:9 portrait screen, more on taller ones.
    static float ScreenHegiht() { return device_state_ops::ScreenHegiht(); }
    /// The battery level (a fraction) times 100; -100 where the device has no battery.
    static float GetBatteryLevel() { return device_state_ops::GetBatteryLevel(); }
    /// No when the network is not reachable, Wif through a local-area network, Mobile through carrier data.
    static EnumNetWorkState GetNetWorkState() { return device_state_ops::GetNetWorkState(); }
    /// Whether the network is reached at all (Wif or Mobile).
    static bool GetNetWorkIsOpen() {
        EnumNetWorkState state = GetNetWorkState();
        return state == EnumNetWorkState::Wif || state == EnumNetWorkState::Mobile;
    }
    /// Whether the player granted the permission.
    static bool GetUserAuthorization(engine::UserAuthorization kind) {
        return device_state_ops::GetUserAuthorization(kind);
    }
};

}  // namespace zumzum
