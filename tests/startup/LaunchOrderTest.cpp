// The launch order of the game scene, counted in fixed steps from the launch component's creation, on
// recording stand-ins for the SDK start, the login events and the first screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "startup/BattleScene.h"
#include "startup/scene/SceneFixture.h"
#include "data/player/LocalData.h"
#include "data/settings/ConfigDev.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "foundation/resources/BuiltInResources.h"
#include "foundation/resources/LaunchRoutineHost.h"
#include "startup/GameExitManager.h"
#include "startup/GameScene.h"
#include "startup/InitGame.h"
#include "startup/LaunchScript.h"
#include "startup/LaunchSeams.h"
#include "support/LocalDataScope.h"
#include "ui/panels/PanelLoading.h"

namespace zumzum::test {
namespace {

class LaunchOrderTest : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        LaunchSeams::StartSdk = [this] { calls.push_back("SDK start"); };
        LaunchSeams::SendLoginEvent = [this](std::string_view event) { calls.emplace_back(event); };
        LaunchSeams::OpenFirstScreen = [this] { calls.push_back("first screen"); };
    }
    void TearDown() override {
        LaunchSeams::StartSdk = nullptr;
        LaunchSeams::SendLoginEvent = nullptr;
        LaunchSeams::OpenFirstScreen = nullptr;
        SceneFixture::TearDown();
    }
    static void Steps(int n) { Frames(n, engine::Time::kFixedDeltaTime); }

    LocalDataScope store;
    std::vector<std::string> calls;
};

TEST_F(LaunchOrderTest, TheStepsRunInTheirOrderCountedInFixedSteps) {
    ASSERT_NE(GameScene::Launch(), nullptr);
    EXPECT_NE(engine::GameObject::Find(PanelLoading::kClassName), nullptr) << "the bar shows at step 0";
    EXPECT_NE(InitGame::getInstance.Get(), nullptr) << "the start-up component comes after the launch one";
    struct Step {
        int after;
        std::vector<std::string> calls;
    };
    const std::vector<std::string> sdk{"SDK start", "Start_Login", "LoginDaily_Firstday"};
    std::vector<std::string> all = sdk;
    all.push_back("first screen");
    int done = 0;
    for (const Step& step : {Step{19, {}}, Step{20, sdk}, Step{39, sdk}, Step{40, all}, Step{100, all}}) {
        Steps(step.after - done);
        done = step.after;
        EXPECT_EQ(calls, step.calls) << "after " << step.after << " fixed steps";
    }
}

TEST_F(LaunchOrderTest, ALaunchObjectGoneBeforeItsCountRunsNothing) {
    ASSERT_NE(GameScene::Launch(), nullptr);
    Steps(10);
    engine::Object::Destroy(LaunchScript::_instance.Get()->gameObject());
    Steps(60);
    EXPECT_TRUE(calls.empty());
}

TEST_F(LaunchOrderTest, TheShippedSettingsNeverWipeAndASettingThatAsksWipesAtEveryLaunch) {
    BuiltInResources::UseRoot(engine::ResourceStore::DefaultRoot());
    ConfigDev::isReady = false;
    ConfigDev* dev = ConfigDev::i();
    ASSERT_NE(dev, nullptr);
    EXPECT_FALSE(dev->IsClear) << "the shipped settings never wipe the player's state";
    for (int launch = 0; launch < 2; ++launch) {
        store.Store().SetInt("LocalKeyGold", 77);
        store.Store().SetInt("LocalKeyisLaucherEntryLevel", 0);
        dev->IsClear = true;  // the settings object of a build that asks for the wipe
        ASSERT_NE(GameScene::Launch(), nullptr);
        EXPECT_FALSE(dev->IsClear) << "cleared in memory for this launch";
        EXPECT_FALSE(store.Store().HasKey("LocalKeyGold")) << "launch " << launch;
        EXPECT_FALSE(store.Store().HasKey("LocalKeyisLaucherEntryLevel"))
            << "so the launch starts in stage 1";
        engine::Engine::Reset();
    }
    ConfigDev::isReady = false;
    ConfigDev::Instance = nullptr;
}

TEST_F(LaunchOrderTest, TheBackKeyDestroysOnlyTheObjectThatCarriesTheExitManager) {
    ASSERT_NE(GameScene::Launch(), nullptr);
    Steps(1);
    ASSERT_NE(engine::GameObject::Find("GameExitManager"), nullptr);
    engine::Input::PushKey(engine::KeyCode::Escape, true);
    Steps(1);
    EXPECT_EQ(engine::GameObject::Find("GameExitManager"), nullptr);
    EXPECT_NE(LaunchScript::_instance.Get(), nullptr) << "the game goes on";
    Steps(60);
    EXPECT_EQ(calls.back(), "first screen");
}

}  // namespace
}  // namespace zumzum::test
