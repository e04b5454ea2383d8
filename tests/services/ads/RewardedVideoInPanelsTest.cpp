// The video revive and the video re-roll as a player meets them on the desktop: with the stand-in's
// default test ad the video covers the screen, pays when it ends and the panel grants; skipped, it grants
// nothing; with no ad ready ("--ads not-ready") the panel refuses with its toast at once.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "services/sdk/AdvertisingProxy.h"
#include "services/sdk/desktop/DesktopSdk.h"
#include "services/sdk/desktop/DesktopTestAd.h"
#include "tests/ui/panels/PickPanelFixture.h"
#include "ui/panels/PanelResurgence.h"
#include "ui/panels/PanelSelectSkill.h"

namespace zumzum::test {
namespace {

class RewardedVideoInPanelsTest : public PickPanelFixture {
  protected:
    void UseStandIn(DesktopSdkScript::Ads ads) {
        DesktopSdkScript script;
        script.ads = ads;
        DesktopSdk::Install(script);
        ASSERT_TRUE(AdvertisingProxy::Initialize("Admob"));
    }
    static void TapButton(const engine::Component& panel, const char* path) {
        engine::Transform* node = panel.transform()->Find(path);
        // A wrong path is reported by name here, before the null node would be used.
        ASSERT_NE(node, nullptr) << path;
        UiDriver::Tap(*node->gameObject()->GetComponent<engine::Button>());
    }
    /// The real seconds of the test ad's countdown, and the frame that brings its answer.
    static void WatchToTheEnd() { Step(static_cast<int>(DesktopSdkScript{}.countdownSeconds / kFrame) + 2); }
};

TEST_F(RewardedVideoInPanelsTest, TheVideoReviveIsGrantedAfterTheTestAdIsWatched) {
    UseStandIn(DesktopSdkScript::Ads::Ready);
    engine::Ref<PanelResurgence> offer = PanelResurgence::Create();
    offer->SetInit();
    TapButton(*offer, "btn_video");
    ASSERT_TRUE(DesktopTestAd::IsOpen()) << "the test ad covers the screen";
    // Game time stands still while the ad counts real seconds, so the offer cannot run out during
    // the video.
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the offer's countdown waits behind the ad";
    // Opening the ad must not grant anything yet; the revive comes only after the countdown.
    EXPECT_TRUE(revived.empty());
    WatchToTheEnd();
    EXPECT_FALSE(DesktopTestAd::IsOpen());
    EXPECT_EQ(revived, std::vector<eResurgenceType>{eResurgenceType::eVideo});
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(RewardedVideoInPanelsTest, ASkippedTestAdRevivesNothingAndTheOfferStays) {
    UseStandIn(DesktopSdkScript::Ads::Ready);
    engine::Ref<PanelResurgence> offer = PanelResurgence::Create();
    offer->SetInit();
    TapButton(*offer, "btn_video");
    // The button is looked up by its path, so this test depends on the names of the ad's nodes.
    engine::GameObject* skip = engine::GameObject::Find("DesktopTestAd/Btn_Skip");
    ASSERT_NE(skip, nullptr);
    UiDriver::Tap(*skip->GetComponent<engine::Button>());
    Step(1);
    EXPECT_TRUE(revived.empty());
    // A skipped ad gives the same toast as a missing one, and the unresolved offer leaves the
    // player free to choose again.
    EXPECT_EQ(Toasts(), std::vector<std::string>{Tip(9)});
    EXPECT_FALSE(offer->IsResolved());
}

TEST_F(RewardedVideoInPanelsTest, WithNoAdReadyTheReviveRefusesAtOnce) {
    UseStandIn(DesktopSdkScript::Ads::NotReady);
    engine::Ref<PanelResurgence> offer = PanelResurgence::Create();
    offer->SetInit();
    TapButton(*offer, "btn_video");
    // The refusal is checked without stepping a frame: toast and untouched offer must be there as
    // soon as the tap returns.
    EXPECT_FALSE(DesktopTestAd::IsOpen());
    EXPECT_TRUE(revived.empty());
    EXPECT_EQ(Toasts(), std::vector<std::string>{Tip(9)});
    EXPECT_FALSE(offer->IsResolved());
}

TEST_F(RewardedVideoInPanelsTest, TheVideoReRollRollsNewReelsAfterTheTestAdAndRefusesWithoutAnAd) {
    // Both outcomes run through the same steps, so nearly every check compares with the flag
    // instead of being written twice.
    for (auto ads : {DesktopSdkScript::Ads::Ready, DesktopSdkScript::Ads::NotReady}) {
        const bool ready = ads == DesktopSdkScript::Ads::Ready;
        SCOPED_TRACE(ready ? "ready" : "not ready");
        UseStandIn(ads);
        data().SetisFristSelectSkill(false);
        PanelSelectSkill* panel = PanelSelectSkill::Create();
        ASSERT_NE(panel, nullptr);
        panel->SetInit(1);
        // A copy, because the re-roll replaces the entries of the panel's own list.
        const std::vector<engine::Ref<ItemScrollSkill>> before = panel->selectList;
        UiDriver::Tap(*panel->btn_ad->GetComponent<engine::Button>());
        EXPECT_EQ(DesktopTestAd::IsOpen(), ready);
        EXPECT_EQ(Toasts(), ready ? std::vector<std::string>{} : std::vector<std::string>{Tip(9)});
        // Also stepped when no ad opened, which gives the refusal toast time to disappear before
        // the toasts are checked again.
        WatchToTheEnd();
        EXPECT_EQ(panel->selectList[0] != before[0], ready);
        // A granted re-roll takes the button away; a refused one leaves it for another try.
        EXPECT_EQ(panel->btn_ad->activeSelf(), !ready);
        EXPECT_TRUE(Toasts().empty());
        EXPECT_EQ(engine::Time::timeScale(), 0) << "the pick keeps the game frozen";
        engine::Object::Destroy(panel->gameObject());
        // Lets the destroyed panel go before the next round creates its own.
        Step(30);
    }
}

}  // namespace
}  // namespace zumzum::test
