// Screen, pointer and device reads.
#include "foundation/utils/DeviceStateOps.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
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

TEST_F(DeviceStateOpsTest, PositionsThroughTheMainCamera) {
    engine::Transform* node = engine::GameObject::Create("Marker")->transform();
    node->SetPosition({2.7f, 4.8f, 0});
    EXPECT_EQ(Commonfun::UIScreenPos(node), Vector2::zero()) << "no camera";
    EXPECT_EQ(CommonFunction::Pos3DToScreenPosition(node), engine::Vector3::zero()) << "no camera";

    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<engine::Camera>()->SetOrthographicSize(9.6f);
    struct Case {
        const char* label;
        int width, height;
        engine::Vector3 world;
        Vector2 fraction;
        engine::Vector3 reference;
    };
    const Case cases[] = {
        {"the screen's centre", 1080, 1920, {0, 0, 0}, {0.5f, 0.5f}, {540, 960, 0}},
        {"up and right", 1080, 1920, {2.7f, 4.8f, 0}, {0.75f, 0.75f}, {810, 1440, 0}},
        {"a small window", 540, 960, {2.7f, 4.8f, 0}, {0.75f, 0.75f}, {810, 1440, 0}},
        // 1080 x 2340: 2340 * 1080 / 1080 = 2340 reference units high.
        {"a tall phone", 1080, 2340, {0, -4.8f, 0}, {0.5f, 0.25f}, {540, 585, 0}},
        // 1000 x 1999: 1999 * 1080 / 1000 = 2158 in whole numbers.
        {"the height in whole units", 1000, 1999, {0, 0, 0}, {0.5f, 0.5f}, {540, 1079, 0}},
        {"behind the camera, right of 360", 1080, 1920, {0, 0, -11}, {0.5f, 0.5f}, {-1000000, 960, 0}},
        {"behind the camera, left of 360",
         1080,
         1920,
         {-4, 0, -11},
         {0.5f - 4 / 10.8f, 0.5f},
         {1000000, 960, 0}},
    };
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        node->SetPosition(c.world);
        Vector2 fraction = Commonfun::UIScreenPos(node);
        EXPECT_NEAR(fraction.x, c.fraction.x, 1e-4f) << c.label;
        EXPECT_NEAR(fraction.y, c.fraction.y, 1e-4f) << c.label;
        for (engine::Vector3 reference :
             {Commonfun::Pos3DToScreenPosition(node), CommonFunction::Pos3DToScreenPosition(node)}) {
            EXPECT_NEAR(reference.x, c.reference.x, 0.01f) << c.label;
            EXPECT_NEAR(reference.y, c.reference.y, 0.01f) << c.label;
            EXPECT_EQ(reference.z, 0) << c.label;
        }
    }
    EXPECT_EQ(Commonfun::UIScreenPos(nullptr), Vector2::zero());
    EXPECT_EQ(Commonfun::Pos3DToScreenPosition(nullptr), engine::Vector3::zero());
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
