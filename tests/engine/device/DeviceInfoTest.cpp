/*
 * Checks that simulated device properties read back as set, and that resetting the engine restores
 * the desktop defaults. The values are reached through static calls, so nothing but the engine
 * reset separates one set of values from the next. Permissions are kept one by one and can be
 * withdrawn and granted in any order.
 */
#include "engine/device/DeviceInfo.h"

#include <gtest/gtest.h>

#include "engine/time/Engine.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class DeviceInfoTest : public zumzum::test::EngineTest {};

TEST_F(DeviceInfoTest, SetValuesHoldUntilAFreshEngineBringsBackTheDesktopDefaults) {
    DeviceInfo::SetDeviceModel("Phone X");
    DeviceInfo::SetOperatingSystem("Android 13");
    DeviceInfo::SetDeviceUniqueIdentifier("abc-123");
    DeviceInfo::SetBatteryLevel(0.5f);
    DeviceInfo::SetInternetReachability(NetworkReachability::NotReachable);
    DeviceInfo::SetUserAuthorization(UserAuthorization::Microphone, false);
    EXPECT_EQ(DeviceInfo::deviceModel(), "Phone X");
    EXPECT_EQ(DeviceInfo::operatingSystem(), "Android 13");
    EXPECT_EQ(DeviceInfo::deviceUniqueIdentifier(), "abc-123");
    EXPECT_FLOAT_EQ(DeviceInfo::batteryLevel(), 0.5f);
    EXPECT_EQ(DeviceInfo::internetReachability(), NetworkReachability::NotReachable);
    EXPECT_FALSE(DeviceInfo::HasUserAuthorization(UserAuthorization::Microphone));
    // Withdrawing the microphone must not touch the camera, which was never set here and so is
    // still granted by default.
    EXPECT_TRUE(DeviceInfo::HasUserAuthorization(UserAuthorization::WebCam));

    Engine::Reset();
    EXPECT_EQ(DeviceInfo::deviceModel(), "Desktop");
    EXPECT_EQ(DeviceInfo::operatingSystem(), "Desktop");
    EXPECT_EQ(DeviceInfo::deviceUniqueIdentifier(), "");
    // By default the level is the marker for having no battery, not a charge, so callers must
    // compare with it before using the number.
    EXPECT_FLOAT_EQ(DeviceInfo::batteryLevel(), DeviceInfo::kNoBattery);
    EXPECT_EQ(DeviceInfo::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(DeviceInfo::HasUserAuthorization(UserAuthorization::Microphone));
}

TEST_F(DeviceInfoTest, APermissionCanBeGrantedAgain) {
    DeviceInfo::SetUserAuthorization(UserAuthorization::WebCam, false);
    DeviceInfo::SetUserAuthorization(UserAuthorization::WebCam, true);
    EXPECT_TRUE(DeviceInfo::HasUserAuthorization(UserAuthorization::WebCam));
}

}  // namespace
}  // namespace engine
