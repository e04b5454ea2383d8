// The desktop test ad drawn in a hidden window over a battle's revive offer: it covers the screen, its
// title and countdown are drawn, the skip button shows during the countdown and the close button after
// it; in a window it waits for the player. Skips without a display.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/sdk/AdvertisingProxy.h"
#include "services/sdk/desktop/DesktopSdk.h"
#include "services/sdk/desktop/DesktopTestAd.h"
#include "support/LitShare.h"
#include "support/UiDriver.h"
#include "tests/startup/scene/StageWindowFixture.h"
#include "ui/panels/PanelResurgence.h"

namespace zumzum::test {
namespace {

class DesktopTestAdWindowTest : public StageWindowFixture {
  protected:
    void SaveShot(const char* name) const {
        const std::filesystem::path folder = std::filesystem::current_path() / "screenshots";
        std::filesystem::create_directories(folder);
        window_->SaveFrame((folder / name).string());
    }
    static engine::Transform& Node(const char* path) {
        engine::GameObject* node = engine::GameObject::Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node->transform();
    }
};

TEST_F(DesktopTestAdWindowTest, TheTestAdCoversTheOfferCountsDownThenOffersItsClose) {
    DesktopSdk::Install({});
    ASSERT_TRUE(AdvertisingProxy::Initialize("Admob"));
    PanelResurgence* offer = PanelResurgence::Create();
    ASSERT_NE(offer, nullptr);
    offer->SetInit();
    std::vector<std::string> heard;
    AdvertisingProxy::ShowRewardAds([&](const std::string& status) { heard.push_back(status); }, "AdRevive");
    Frames(70);  // a little over a second of real time
    engine::Picture frame = Frame();
    SaveShot("test_ad_countdown.png");
    EXPECT_GT(LitShare(frame, Node("DesktopTestAd/Title"), 0.4f), 0.05f) << "TEST AD is drawn";
    EXPECT_GT(LitShare(frame, Node("DesktopTestAd/Countdown"), 0.4f), 0.02f);
    EXPECT_EQ(Node("DesktopTestAd/Countdown").GetComponent<engine::Text>()->text(), "Reward in 4 s");
    EXPECT_TRUE(Node("DesktopTestAd/Btn_Skip").gameObject()->activeSelf());
    Frames(300);
    frame = Frame();
    SaveShot("test_ad_done.png");
    ASSERT_TRUE(DesktopTestAd::IsOpen()) << "in a window the player closes it";
    EXPECT_TRUE(heard.empty());
    engine::Transform& close = Node("DesktopTestAd/Btn_Close");
    EXPECT_GT(LitShare(frame, close, 0.4f), 0.3f);
    UiDriver::Tap(*close.GetComponent<engine::Button>());
    Frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"succ"});
}

}  // namespace
}  // namespace zumzum::test
