// The rewarded-ad entry: "fail" at once without a ready ad, otherwise the close status passed through once;
// the ad count and the analytics records of each path; the desktop build never has an ad.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/player/Data.h"
#include "services/ads/AdsBridge.h"
#include "services/ads/Global.h"
#include "services/analytics/LogEvent.h"
#include "support/EngineTest.h"
#include "support/GeneratedTables.h"
#include "support/LocalDataScope.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/TestAdsBridge.h"

namespace zumzum::test {
namespace {

class GlobalShowRewardedVideoTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        GeneratedTables::Install();
        auto sink = std::make_unique<RecordingAnalyticsSink>();
        m_records = sink.get();
        LogEvent::I().SetSink(std::move(sink));
    }
    void TearDown() override {
        LogEvent::I().SetSink(nullptr);
        EngineTest::TearDown();
    }

    /// Shows at the placement and keeps every answer.
    void Show(REWARD_PLACE place) {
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
    std::vector<std::string> m_answers;
};

TEST_F(GlobalShowRewardedVideoTest, WithoutAReadyAdTheCallerHearsFailAtOnceAndNothingIsShown) {
    Data::Instance()->m_reason = AdReason::Resurgence;
    Show(REWARD_PLACE::AdRevive);
    EXPECT_EQ(m_answers, std::vector<std::string>{"fail"});
    EXPECT_TRUE(m_ads->shown.empty());
    EXPECT_EQ(Data::Instance()->AdsNum(), 0);
    EXPECT_EQ(Data::Instance()->m_adType, AdType::Reward);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ads_Click", "Ads_Click", "Ads_Fail"}));
    const AnalyticsRecord& economy = m_records->records[0];
    EXPECT_TRUE(economy.toAttribution);
    EXPECT_EQ(economy.Pairs()[0], (std::pair<std::string, AnalyticsValue>{"adType", "Reward"}));
    EXPECT_EQ(economy.Pairs()[1], (std::pair<std::string, AnalyticsValue>{"reason", "Resurgence"}));
    const AnalyticsRecord& place = m_records->records[1];
    EXPECT_FALSE(place.toAttribution);
    EXPECT_EQ(place.Pairs()[0], (std::pair<std::string, AnalyticsValue>{"AdsType", "AdRevive"}));
}

TEST_F(GlobalShowRewardedVideoTest, AShownAdPassesItsCloseStatusThroughOnceAndCountsEveryClose) {
    struct Case {
        std::string status;
        std::vector<std::string> afterClose;
    };
    const std::vector<Case> cases = {
        {"succ", {"Ads_Return", "", "", "Ads_Suc"}},
        {"cancel", {"", "Ads_Suc"}},
    };
    int closes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        m_answers.clear();
        m_records->records.clear();
        m_ads->ready = true;
        Show(REWARD_PLACE::AdSelectSkill);
        EXPECT_TRUE(m_answers.empty());
        ASSERT_EQ(m_ads->shown.back(), "AdSelectSkill");
        ASSERT_TRUE(m_ads->Close(c.status));
        EXPECT_FALSE(m_ads->Close(c.status));
        EXPECT_EQ(m_answers, std::vector<std::string>{c.status});
        EXPECT_EQ(Data::Instance()->AdsNum(), ++closes);
        std::vector<std::string> expected{"Ads_Click", "Ads_Click"};
        expected.insert(expected.end(), c.afterClose.begin(), c.afterClose.end());
        EXPECT_EQ(Names(), expected);
    }
}

TEST_F(GlobalShowRewardedVideoTest, AnAdThatStopsBeingReadyBeforeTheShowIsNeverAnswered) {
    // Readiness is asked again by the manager; a bridge that turns unready in between shows nothing.
    class FlakyBridge final : public AdsBridge {
      public:
        bool IsReadyRewardAd() const override { return asks++ == 0; }
        void ShowRewardAds(CloseHandler, std::string_view) override { shows++; }
        mutable int asks = 0;
        int shows = 0;
    };
    auto bridge = std::make_unique<FlakyBridge>();
    FlakyBridge* flaky = bridge.get();
    AdsBridge::Install(std::move(bridge));
    Show(REWARD_PLACE::AdRevive);
    EXPECT_EQ(flaky->asks, 2);
    EXPECT_EQ(flaky->shows, 0);
    EXPECT_TRUE(m_answers.empty());
}

TEST(DesktopAdsBridgeTest, TheDesktopBuildHasNoAdReady) {
    AdsBridge::Install(nullptr);
    EXPECT_FALSE(AdsBridge::Current().IsReadyRewardAd());
}

}  // namespace
}  // namespace zumzum::test
