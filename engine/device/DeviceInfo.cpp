#include "engine/device/DeviceInfo.h"

#include <set>

#include "engine/time/Engine.h"

namespace engine {
namespace {
// Held as an engine module only so that Engine::Reset restores the defaults.
struct DeviceState : EngineModule {
    std::string model = DeviceInfo::kDesktopModel;
    std::string system = DeviceInfo::kDesktopSystem;
    std::string uniqueIdentifier;
    float batteryLevel = DeviceInfo::kNoBattery;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::set<UserAuthorization> denied;
};

DeviceState& State() {
    return Engine::Get().Module<DeviceState>();
}
}  // namespace

const std::string& DeviceInfo::deviceModel() {
    return State().model;
}

void DeviceInfo::SetDeviceModel(std::string model) {
    State().model = std::move(model);
}

const std::string& DeviceInfo::operatingSystem() {
    return State().system;
}

void DeviceInfo::SetOperatingSystem(std::string system) {
    State().system = std::move(system);
}

const std::string& DeviceInfo::deviceUniqueIdentifier() {
    return State().uniqueIdentifier;
}

void DeviceInfo::SetDeviceUniqueIdentifier(std::string identifier) {
    State().uniqueIdentifier = std::move(identifier);
}

float DeviceInfo::batteryLevel() {
    return State().batteryLevel;
}

void DeviceInfo::SetBatteryLevel(float level) {
    State().batteryLevel = level;
}

NetworkReachability DeviceInfo::internetReachability() {
    return State().reachability;
}

void DeviceInfo::SetInternetReachability(NetworkReachability reachability) {
    State().reachability = reachability;
}

bool DeviceInfo::HasUserAuthorization(UserAuthorization kind) {
    return !State().denied.contains(kind);
}

void DeviceInfo::SetUserAuthorization(UserAuthorization kind, bool granted) {
    if (granted)
        State().denied.erase(kind);
    else
        State().denied.insert(kind);
}

}  // namespace engine
