#pragma once
// What the game may read about the device: model and system texts, a unique identifier, battery level,
// network reachability and granted permissions. Nothing here asks the hardware: the window build or a test
// sets the values; otherwise the desktop defaults below hold. The values live with the engine, so
// Engine::Reset brings back the defaults.
#include <string>

#include "engine/device/NetworkReachability.h"
#include "engine/device/UserAuthorization.h"

namespace engine {

class DeviceInfo {
  public:
    /// The default model and system texts of the desktop build.
    static constexpr const char* kDesktopModel = "Desktop";
    static constexpr const char* kDesktopSystem = "Desktop";
    /// The battery level reported where there is no battery (or it is unknown).
    static constexpr float kNoBattery = -1;

    /// The device model text; "Desktop" unless set.
    static const std::string& deviceModel();
    static void SetDeviceModel(std::string model);
    /// The operating-system text; "Desktop" unless set.
    static const std::string& operatingSystem();
    static void SetOperatingSystem(std::string system);
    /// The device's unique identifier; empty (none known) unless set.
    static const std::string& deviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(std::string identifier);
    /// The battery charge as a fraction 0..1, or kNoBattery (the default).
    static float batteryLevel();
    static void SetBatteryLevel(float level);
    /// How the network is reached; a local-area network unless set.
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);
    /// Whether the permission is granted; a desktop grants every permission unless told otherwise.
    static bool HasUserAuthorization(UserAuthorization kind);
    static void SetUserAuthorization(UserAuthorization kind, bool granted);
};

}  // namespace engine
