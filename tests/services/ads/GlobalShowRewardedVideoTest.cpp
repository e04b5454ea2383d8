// The rewarded-ad entry: "fail" at once without a ready ad, otherwise the close status passed through once;
// the ad count and the analytics records of each path; impressions and their revenue.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/player/Data.h"
#include "engine/android/AndroidRuntime.h"
#include "services/ads/AdManager.h"
#include "services/ads/Global.h"
#include "services/analytics/LogEvent.h"
#include "services/sdk/AdvertisingProxy.h"
#include "support/EngineTest.h"
#include "support/GeneratedTables.h"
#include "support/LocalDataScope.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/TestAdsBridge.h"

namespace zumzum::test {
namespace {

// Runs the real ad entry between a scripted ads bridge on one side and a recording analytics sink
// on the other. Tests set the bridge's readiness, call Show, close the ad by hand, and then
// compare the collected answers and records.
class GlobalShowRewardedVideoTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        GeneratedTables::Install();
        auto sink = std::make_unique<RecordingAnalyticsSink>();
        // The plain pointer has to be taken before the move below, which hands the sink over to
        // LogEvent. From then on the fixture only looks at the sink and does not own it.
        m_records = sink.get();
        LogEvent::I().SetSink(std::move(sink));
    }
    void TearDown() override {
        // LogEvent outlives the test, so the sink is detached here; m_records must not be used
        // afterwards.
        LogEvent::I().SetSink(nullptr);
        EngineTest::TearDown();
    }

    /// Shows at the placement and keeps every answer.
    void Show(REWARD_PLACE place) {
        // The callback writes into the fixture, so an answer given inside the call and one given
        // after the close end up in the same list, in order.
        Global::ShowRewardedVideo([this](const std::string& result) { m_answers.push_back(result); }, place);
    }
    /// The names of the records sent so far ("" for user properties).
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const AnalyticsRecord& record : m_records->records)
            names.push_back(record.eventName);
        return names;
    }

    LocalDataScope m_store;
    TestAdsScope m_ads;
    RecordingAnalyticsSink* m_records = nullptr;
    // Every answer is kept rather than just the last, because a caller that hears two answers
    // would be as wrong as one that hears none.
    std::vector<std::string> m_answers;
};

TEST_F(GlobalShowRewardedVideoTest, WithoutAReadyAdTheCallerHearsFailAtOnceAndNothingIsShown) {
    // The reason is not an argument of the ad entry: it is left in Data beforehand and picked up
    // for the first record.
    Data::Instance()->m_reason = AdReason::Resurgence;
    Show(REWARD_PLACE::AdRevive);
    EXPECT_EQ(m_answers, std::vector<std::string>{"fail"});
    EXPECT_TRUE(m_ads->shown.empty());
    EXPECT_EQ(Data::Instance()->AdsNum(), 0);
    EXPECT_EQ(Data::Instance()->m_adType, AdType::Reward);
    // One request sends "Ads_Click" twice, for two different reports. The first carries the ad
    // type and reason and also goes to attribution; the second carries the placement and does not.
    // "Ads_Fail" follows, since no ad was ready.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ads_Click", "Ads_Click", "Ads_Fail"}));
    const AnalyticsRecord& economy = m_records->records[0];
    EXPECT_TRUE(economy.toAttribution);
    EXPECT_EQ(economy.Pairs()[0], (std::pair<std::string, AnalyticsValue>{"adType", "Reward"}));
    EXPECT_EQ(economy.Pairs()[1], (std::pair<std::string, AnalyticsValue>{"reason", "Resurgence"}));
    const AnalyticsRecord& place = m_records->records[1];
    EXPECT_FALSE(place.toAttribution);
    EXPECT_EQ(place.Pairs()[0], (std::pair<std::string, AnalyticsValue>{"AdsType", "AdRevive"}));
}

TEST_F(GlobalShowRewardedVideoTest, AShownAdPassesItsCloseStatusThroughOnceAndCountsOnlyEarnedRewards) {
    // adsNum is the running total, not the gain of one case: "succ" raises it from 0 to 1, and
    // "cancel" leaves it at 1. The cases therefore depend on their order.
    struct Case {
        std::string status;
        std::vector<std::string> afterClose;
        int adsNum;
    };
    // "succ": Ads_Return, the userAdd of AdsNum, the ad count's own user property, then Ads_Suc.
    const std::vector<Case> cases = {
        {"succ", {"Ads_Return", "", "", "Ads_Suc"}, 1},
        {"cancel", {"Ads_Suc"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        m_answers.clear();
        m_records->records.clear();
        m_ads->ready = true;
        Show(REWARD_PLACE::AdSelectSkill);
        // While the ad is open the caller has heard nothing; the answer comes only with the close.
        EXPECT_TRUE(m_answers.empty());
        ASSERT_EQ(m_ads->shown.back(), "AdSelectSkill");
        m_ads->Close(c.status);
        m_ads->Close(c.status);
        EXPECT_EQ(m_answers, std::vector<std::string>{c.status}) << "a second close message reaches no one";
        // Two closes were sent, yet the total rises by one at most, so the repeated message must
        // not count again.
        EXPECT_EQ(Data::Instance()->AdsNum(), c.adsNum);
        std::vector<std::string> expected{"Ads_Click", "Ads_Click"};
        // The list is compared after both closes, so it also proves that the second one sends no
        // further record.
        expected.insert(expected.end(), c.afterClose.begin(), c.afterClose.end());
        EXPECT_EQ(Names(), expected);
    }
}

TEST_F(GlobalShowRewardedVideoTest, ReadinessIsAskedOnceSoTheCallerHearsExactlyOneAnswer) {
    // Not ready at the question, ready right after: one "fail", nothing shown.
    m_ads->readyAnswers = {false, true};
    Show(REWARD_PLACE::AdRevive);
    // Asking twice would go wrong either way. With {false, true} the caller could hear "fail" and
    // still get an ad; with {true, false} below the request could be lost between the two
    // questions.
    EXPECT_EQ(m_ads->readyAsks, 1);
    EXPECT_TRUE(m_ads->shown.empty());
    EXPECT_EQ(m_answers, std::vector<std::string>{"fail"});
    // Ready at the question: shown, and the caller waits for the close.
    m_answers.clear();
    m_ads->readyAnswers = {true, false};
    Show(REWARD_PLACE::AdRevive);
    // The list was still empty after the first request, so this single entry belongs to the
    // second.
    EXPECT_EQ(m_ads->shown, std::vector<std::string>{"AdRevive"});
    EXPECT_TRUE(m_answers.empty());
    m_ads->Close("succ");
    EXPECT_EQ(m_answers, std::vector<std::string>{"succ"});
}

TEST_F(GlobalShowRewardedVideoTest, ASecondRequestBeforeTheCloseAnswersTheFirstFailAndTakesTheClose) {
    m_ads->ready = true;
    std::vector<std::string> first;
    // This caller has its own list, so that its answers can be told apart from those of the second
    // request.
    Global::ShowRewardedVideo([&first](const std::string& result) { first.push_back(result); },
                              REWARD_PLACE::AdRevive);
    Show(REWARD_PLACE::AdSelectSkill);
    // Only one caller can wait at a time. The first is answered during the second request, not at
    // the close, so its callback must cope with being called while another request is under way.
    EXPECT_EQ(first, std::vector<std::string>{"fail"}) << "the replaced caller is not left waiting";
    m_ads->Close("succ");
    // The first list must not grow: the close belongs to the newer request alone.
    EXPECT_EQ(first, std::vector<std::string>{"fail"});
    EXPECT_EQ(m_answers, std::vector<std::string>{"succ"});
}

TEST_F(GlobalShowRewardedVideoTest, TheEnergyPurchaseShowsAtAdPowerWithItsReasonAndHearsTheStatus) {
    // "closed" stands for any status other than "succ". It reaches the caller unchanged instead of
    // being mapped to "fail", so callers have to compare with "succ".
    for (const std::string status : {"succ", "closed"}) {
        SCOPED_TRACE(status);
        m_answers.clear();
        m_records->records.clear();
        // Set before Show, since the click record reads the reason during the request.
        Data::Instance()->m_reason = AdReason::BuyPower;
        m_ads->ready = true;
        Show(REWARD_PLACE::AdPower);
        ASSERT_EQ(m_ads->shown.back(), "AdPower");
        EXPECT_EQ(m_records->records[0].Pairs()[1],
                  (std::pair<std::string, AnalyticsValue>{"reason", "BuyPower"}));
        EXPECT_EQ(m_records->records[1].Pairs()[0],
                  (std::pair<std::string, AnalyticsValue>{"AdsType", "AdPower"}));
        m_ads->Close(status);
        EXPECT_EQ(m_answers, std::vector<std::string>{status}) << "the purchase grants on succ alone";
    }
}

TEST_F(GlobalShowRewardedVideoTest, AnUnreadableCloseMessageAnswersFail) {
    m_ads->ready = true;
    Show(REWARD_PLACE::AdRevive);
    // The message takes the Android route, addressed by host name and method name, instead of the
    // bridge's Close, because Close could not deliver a broken text.
    engine::AndroidRuntime::Main().SendMessage(AdvertisingProxy::kHostName, "OnRewardAdClose", "not json");
    // Messages are delivered with the next frame, so no answer can be expected before it. The
    // broken text must still end the wait, or the caller would hang.
    Frames(1);
    EXPECT_EQ(m_answers, std::vector<std::string>{"fail"});
}

TEST_F(GlobalShowRewardedVideoTest, ARewardedImpressionSendsItsRevenueThenTheMilestones) {
    m_ads->ready = true;
    // The manager refuses until the ads bridge has started; the assert stops the test here instead
    // of letting it go on without a listener for impressions.
    ASSERT_TRUE(AdManager::Initialize());
    engine::AndroidRuntime::Main().SendMessage(
        AdvertisingProxy::kHostName, "OnRewardAdImpression",
        R"({"AdsType":"Reward","Mediation":"Net","AdUnit":"u","Value":25000,"Precision":"exact",)"
        R"("Placement":"AdRevive","CurrencyCode":"EUR"})");
    EXPECT_TRUE(m_records->records.empty()) << "never inside the call";
    Frames(1);
    // Asserted rather than expected, because the checks below index into the records. The revenue
    // comes first, then the af_ and fb_ names, then the same two with their suffix.
    ASSERT_EQ(Names(), (std::vector<std::string>{"Ads_Suc", "af_AdRewardAD", "fb_AdRewardAD",
                                                 "af_AdRewardAD_1", "fb_AdRewardAD_1"}));
    const AnalyticsRecord& revenue = m_records->records[0];
    EXPECT_TRUE(revenue.toAttribution);
    // The raw value counts millionths of the currency unit: 25000 / 1000000 = 0.025. The placement
    // goes out under "AdsType", replacing the "Reward" of the message, and the ad unit is not
    // passed on.
    EXPECT_EQ(revenue.Pairs(), (std::vector<std::pair<std::string, AnalyticsValue>>{{"AdsType", "AdRevive"},
                                                                                    {"OpenUI", "Unknown"},
                                                                                    {"adNetwork", "Net"},
                                                                                    {"precision", "exact"},
                                                                                    {"value", 0.025f},
                                                                                    {"currency", "EUR"}}));
    // The prefix goes with the channel: the af_ name is sent as an attribution event, the fb_ name
    // as a social one.
    EXPECT_EQ(m_records->records[1].kind, AnalyticsRecord::Kind::Attribution);
    EXPECT_EQ(m_records->records[1].Pairs(),
              (std::vector<std::pair<std::string, AnalyticsValue>>{{"AdRewardAD", 1}}));
    EXPECT_EQ(m_records->records[2].kind, AnalyticsRecord::Kind::Social);
}

// The refusal is a plain false and not an exception, so a caller that ignores the result would
// miss it.
TEST_F(GlobalShowRewardedVideoTest, TheManagerRegistersNothingBeforeTheAdsBridgeStarted) {
    EXPECT_FALSE(AdManager::Initialize());
}

}  // namespace
}  // namespace zumzum::test
