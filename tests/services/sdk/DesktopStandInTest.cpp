// The desktop ads stand-in as its script sets it: ready with a test ad that pays when watched, not ready,
// failing shows, an auto-close before or after the countdown, the loaded and impression answers, and the
// script read from its file.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "services/ads/AdManager.h"
#include "services/ads/Global.h"
#include "services/analytics/LogEvent.h"
#include "services/sdk/AdvertisingProxy.h"
#include "services/sdk/desktop/DesktopSdk.h"
#include "services/sdk/desktop/DesktopTestAd.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace zumzum::test {
namespace {
using Ads = DesktopSdkScript::Ads;

// Collects what the listeners and close callbacks report, in order of arrival, so that tests can
// compare whole lists and notice a callback that fires twice.
class DesktopStandInTest : public EngineTest {
  protected:
    // The script has to be installed before Initialize. The ASSERT only leaves this helper, so the
    // calling test goes on even if Initialize fails, though it is marked as failed.
    void Start(DesktopSdkScript script) {
        DesktopSdk::Install(script);
        ASSERT_TRUE(AdvertisingProxy::Initialize("Admob"));
        AdvertisingProxy::RegisterRewardListener(
            [this](const std::string& unit) { loaded.push_back(unit); },
            [this](const std::string& text) { impressions.push_back(text); });
    }
    void Show() {
        AdvertisingProxy::ShowRewardAds([this](const std::string& status) { closes.push_back(status); },
                                        "AdPower");
    }
    // Turns seconds into frames at 60 per second. Adding 0.5 before the cast rounds to the nearest
    // frame instead of cutting off: 4.5 seconds give 270.5, hence 270 frames.
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    std::vector<std::string> loaded, impressions, closes;
};

TEST_F(DesktopStandInTest, ByDefaultARewardedAdIsReadyAndPaysWhenItsCountdownEnds) {
    Start({});
    Frames(1);
    EXPECT_EQ(loaded, std::vector<std::string>{"placeholder-admob-android-reward-unit"});
    EXPECT_TRUE(AdvertisingProxy::IsReadyRewardAd());
    Show();
    EXPECT_TRUE(DesktopTestAd::IsOpen());
    EXPECT_FALSE(AdvertisingProxy::IsReadyRewardAd()) << "one ad at a time";
    // The default countdown is still running after 4.5 seconds and over one second later, so the
    // two waits enclose its end.
    Seconds(4.5f);
    EXPECT_TRUE(closes.empty()) << "still counting down";
    // The impression is reported while the ad is still showing, before the close, and carries the
    // placement given to the show call.
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_NE(impressions[0].find(R"("Placement":"AdPower")"), std::string::npos);
    Seconds(1);
    EXPECT_EQ(closes, std::vector<std::string>{"succ"}) << "without a window it closes by itself";
    // Closing starts the next load, which adds a second entry next to the one from the start.
    EXPECT_EQ(loaded.size(), 2u) << "the next ad is loaded";
}

TEST_F(DesktopStandInTest, TheScriptSetsReadinessAndHowAShowEnds) {
    struct Case {
        Ads ads;
        // A negative number stands for no auto-close and is never written to the script, whose
        // optional then stays empty.
        float autoClose;
        bool ready;
        std::string status;
    };
    // The two Ready cases differ only in when the ad closes. At 2 seconds the countdown is still
    // running, so the answer is "fail"; at 6 it is over and the script's own status comes back.
    for (const Case& c : {Case{Ads::NotReady, -1, false, "fail"}, Case{Ads::Fail, -1, true, "fail"},
                          Case{Ads::Ready, 2, true, "fail"}, Case{Ads::Ready, 6, true, "closed"}}) {
        SCOPED_TRACE(c.status + " after " + std::to_string(c.autoClose));
        // All cases run inside one test, so the engine state left by the previous ad has to go
        // before the next script is installed.
        engine::Engine::Reset();
        closes.clear();
        DesktopSdkScript script;
        script.ads = c.ads;
        // Different from the default "succ", so the last case proves that the status comes from
        // the script.
        script.closeStatus = "closed";
        if (c.autoClose >= 0) script.autoCloseSeconds = c.autoClose;
        Start(script);
        EXPECT_EQ(AdvertisingProxy::IsReadyRewardAd(), c.ready);
        Show();
        // Runs past the latest auto-close at 6 seconds, so by then each show has ended, and ended
        // only once.
        Seconds(7);
        EXPECT_EQ(closes, std::vector<std::string>{c.status});
    }
}

TEST_F(DesktopStandInTest, AnInterstitialWithoutAReadyAdAnswersFailAtOnce) {
    DesktopSdkScript script;
    script.ads = Ads::NotReady;
    Start(script);
    std::vector<std::string> answers;
    AdManager::I().ShowInterstitial([&](const std::string& result) { answers.push_back(result); },
                                    INTER_PLACE::AdGameInterstitial);
    // No frame runs between the call and this check, so the answer must come from within
    // ShowInterstitial itself.
    EXPECT_EQ(answers, std::vector<std::string>{"fail"});
}

TEST_F(DesktopStandInTest, TheInterstitialWrappersKeepThePlacementAndPassTheCloseOn) {
    Start({});
    ASSERT_TRUE(AdManager::Initialize());
    EXPECT_TRUE(AdManager::I().bInterstitialAdOk());
    LogCapture log;
    std::vector<std::string> answers;
    Global::ShowInGameInterstitial([&](const std::string& result) { answers.push_back(result); });
    // The placement is stored when the ad is shown, so it can be read while the ad is still open.
    EXPECT_EQ(LogEvent::I()._inter_place, INTER_PLACE::AdGameInterstitial);
    ASSERT_TRUE(DesktopTestAd::IsOpen());
    EXPECT_EQ(engine::GameObject::Find("DesktopTestAd/Title")->GetComponent<engine::Text>()->text(),
              "TEST INTERSTITIAL");
    // Long enough for the default countdown to end; the wrapper must then both log the result and
    // pass it to the caller's callback.
    Seconds(5.5f);
    EXPECT_EQ(answers, std::vector<std::string>{"succ"});
    EXPECT_TRUE(log.Contains("ShowInterstitial info:succ"));
    // No callback is given and no further frame is run here, so this part only checks that the
    // other wrapper stores its own placement.
    Global::ShowLvInterstitial(nullptr);
    EXPECT_EQ(LogEvent::I()._inter_place, INTER_PLACE::AdInterstitial);
}

TEST_F(DesktopStandInTest, ABannerReportsItsLoadAndImpressionOncePerShow) {
    Start({});
    std::vector<std::string> banners;
    AdvertisingProxy::RegisterBannerListener(
        [&](const std::string& unit) { banners.push_back("loaded " + unit); },
        [&](const std::string&) { banners.push_back("impression"); });
    // Showing a banner that is already up reports nothing new, so two calls in a row give one load
    // and one impression.
    Global::ShowBanner();
    Global::ShowBanner();
    Frames(1);
    EXPECT_EQ(banners,
              (std::vector<std::string>{"loaded placeholder-admob-android-banner-unit", "impression"}));
    Global::HideBanner();
    Global::ShowBanner();
    Frames(1);
    // Hiding ends the show, so the next ShowBanner reports a new pair: two entries before and two
    // after.
    EXPECT_EQ(banners.size(), 4u);
}

TEST_F(DesktopStandInTest, TheScriptIsReadFromItsFileAndABadFieldKeepsTheDefault) {
    TempDir folder;
    // autoCloseSeconds is given as text on purpose. It must be logged and left empty without
    // spoiling the other fields of the file.
    std::ofstream(folder / DesktopSdkScript::kFileName)
        << R"({"ads":"not-ready","closeStatus":"done","countdownSeconds":2,"autoCloseSeconds":"soon",)"
        << R"("conversionData":{"media_source":"x","is_first_launch":false}})";
    LogCapture log;
    const DesktopSdkScript script = DesktopSdkScript::FromFile(folder / DesktopSdkScript::kFileName);
    EXPECT_EQ(script.ads, Ads::NotReady);
    EXPECT_EQ(script.closeStatus, "done");
    EXPECT_EQ(script.countdownSeconds, 2);
    EXPECT_FALSE(script.autoCloseSeconds.has_value());
    EXPECT_TRUE(log.Contains("autoCloseSeconds has a value of the wrong kind"));
    // The file holds conversionData as an object, but the script keeps it as text. The keys come
    // out in alphabetical order, with is_first_launch ahead of media_source, whatever their order
    // in the file.
    EXPECT_EQ(script.conversionData, R"({"is_first_launch":false,"media_source":"x"})");
    // A file that does not exist is no failure; the script then has its defaults, a ready ad and
    // the status "succ".
    const DesktopSdkScript missing = DesktopSdkScript::FromFile(folder / "none.json");
    EXPECT_EQ(missing.ads, Ads::Ready);
    EXPECT_EQ(missing.closeStatus, "succ");
}

}  // namespace
}  // namespace zumzum::test
