// Screen, pointer and device reads.
#include "foundation/utils/DeviceStateOps.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Screen.h"
#include "engine/ui/Input.h"
#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"
#include "support/EngineTest.h"

namespace zumzum::test {
namespace {

using engine::Vector2;

class DeviceStateOpsTest : public EngineTest {};

TEST_F(DeviceStateOpsTest, ScreenHeightAgainstASixteenByNinePortraitScreen) {
    struct Case {
        int width, height;
        float expected;
    };
    for (Case c : {Case{1080, 1920, 1.0f}, Case{1080, 2340, 1.21875f}, Case{1440, 2560, 1.0f}}) {
        engine::Screen::SetSize(c.width, c.height);
        EXPECT_FLOAT_EQ(Commonfun::ScreenHegiht(), c.expected) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(CommonFunction::ScreenHegiht(), c.expected);
    }
}

TEST_F(DeviceStateOpsTest, PositionsAsFractionsOfTheScreen) {
    engine::Screen::SetSize(1000, 2000);
    engine::Transform* node = engine::GameObject::Create("Marker")->transform();
    node->SetPosition({250, 1500, 0});
    EXPECT_EQ(Commonfun::UIScreenPosOverlay(node), Vector2(0.25f, 0.75f));
    EXPECT_EQ(Commonfun::UIScreenPosOverlay(nullptr), Vector2::zero());

    engine::Input::PushPointer(engine::PointerPhase::Move, {500, 200});
    Frames(1);
    EXPECT_EQ(Commonfun::MousePosition(), Vector2(0.5f, 0.1f));
}

TEST_F(DeviceStateOpsTest, BatteryInHundredths) {
    EXPECT_FLOAT_EQ(Commonfun::GetBatteryLevel(), -100) << "no battery";
    engine::DeviceInfo::SetBatteryLevel(0.37f);
    EXPECT_FLOAT_EQ(CommonFunction::GetBatteryLevel(), 37);
}

TEST_F(DeviceStateOpsTest, NetworkStateFollowsReachability) {
    struct Case {
        engine::NetworkReachability reachability;
        EnumNetWorkState state;
        bool open;
    };
    for (Case c :
         {Case{engine::NetworkReachability::NotReachable, EnumNetWorkState::No, false},
          Case{engine::NetworkReachability::ReachableViaLocalAreaNetwork, EnumNetWorkState::Wif, true},
          Case{engine::NetworkReachability::ReachableViaCarrierDataNetwork, EnumNetWorkState::Mobile,
               true}}) {
        engine::DeviceInfo::SetInternetReachability(c.reachability);
        EXPECT_EQ(Commonfun::GetNetWorkState(), c.state) << ToString(c.state);
        EXPECT_EQ(CommonFunction::GetNetWorkIsOpen(), c.open) << ToString(c.state);
    }
}

TEST_F(DeviceStateOpsTest, PermissionsAsGranted) {
    EXPECT_TRUE(Commonfun::GetUserAuthorization(engine::UserAuthorization::WebCam));
    engine::DeviceInfo::SetUserAuthorization(engine::UserAuthorization::WebCam, false);
    EXPECT_FALSE(CommonFunction::GetUserAuthorization(engine::UserAuthorization::WebCam));
    EXPECT_TRUE(CommonFunction::GetUserAuthorization(engine::UserAuthorization::Microphone));
}

}  // namespace
}  // namespace zumzum::test
