// The SDK start: the bridges in their fixed order, the device id made once per install and handed to the
// SDKs, and the conversion handler's "Source" property.
#include "services/ads/SdkStart.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "data/player/LocalData.h"
#include "engine/android/AndroidRuntime.h"
#include "engine/device/DeviceInfo.h"
#include "services/analytics/LogEvent.h"
#include "services/sdk/desktop/DesktopSdk.h"
#include "support/EngineTest.h"
#include "support/GeneratedTables.h"
#include "support/LocalDataScope.h"
#include "support/LogCapture.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/TempDir.h"

namespace zumzum::test {
namespace {

// Tables go in after the engine is up, and the analytics sink is taken out before the engine goes
// down. The sink has to be cleared because LogEvent is one shared instance, so a recorder left in
// it would carry over into the next test.
class SdkStartTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        GeneratedTables::Install();
    }
    void TearDown() override {
        LogEvent::I().SetSink(nullptr);
        EngineTest::TearDown();
    }
    LocalDataScope store;
};

TEST_F(SdkStartTest, TheBridgesStartInTheirFixedOrder) {
    TempDir folder;
    DesktopSdk::Install({});
    // The call log must be on before UseSdks and InitSDK, because the test reads the start order
    // back from the file written here.
    DesktopSdk::LogCallsIn(folder / "");
    SdkStart::UseSdks();
    SdkStart::InitSDK();
    std::ifstream log(folder / engine::AndroidCallLog::kFileName);
    std::vector<std::string> starts;
    // Captures the class name below the package prefix and the method, so a line for the Facebook
    // bridge becomes "facebook.FacebookSDK initialize". It relies on call, class and method being
    // neighbouring keys in that order; log lines of another shape are skipped.
    const std::regex instanceCall(
        R"re("call":"instance","class":"com\.ostrabel\.sdk\.([^"]+)","method":"([^"]+)")re");
    for (std::string line; std::getline(log, line);) {
        std::smatch found;
        if (std::regex_search(line, found, instanceCall))
            starts.push_back(found[1].str() + " " + found[2].str());
    }
    // Comparing the whole list checks more than the order: a missing start or an eighth matching
    // call fails too. Both identity calls have fixed places, identify after the first initialize
    // and setCustomerUserId before its SDK's initialize.
    EXPECT_EQ(starts, (std::vector<std::string>{
                          "thinkingAnalytics.ThinkingAnalyticsSDK initialize",
                          "thinkingAnalytics.ThinkingAnalyticsSDK identify",
                          "thinkingAnalytics.ThinkingAnalyticsSDK enableAutoTrack",
                          "appsflyer.AppsflyerSDK setCustomerUserId",
                          "appsflyer.AppsflyerSDK initialize",
                          "ads.common.AdvertisingProxy initialize",
                          "facebook.FacebookSDK initialize",
                      }));
    // LogEvent drops records while it has no sink, so the two records expected below must arrive
    // during the one frame that runs after this point, not inside InitSDK.
    auto sink = std::make_unique<RecordingAnalyticsSink>();
    RecordingAnalyticsSink* recorded = sink.get();
    LogEvent::I().SetSink(std::move(sink));
    Frames(1);
    ASSERT_EQ(recorded->records.size(), 2u) << "the consent answer, then the first launch's source";
    EXPECT_EQ(recorded->records[0].Pairs()[0],
              (std::pair<std::string, AnalyticsValue>{"AttActive", "authorized"}));
    EXPECT_EQ(recorded->records[1].Pairs()[0], (std::pair<std::string, AnalyticsValue>{"Source", "Organic"}));
}

TEST_F(SdkStartTest, TheDeviceIdIsMadeOnceAndKept) {
    SdkStart::UseSdks();
    const std::string id = engine::DeviceInfo::deviceUniqueIdentifier();
    // regex_match has to cover the whole text, so the id is exactly 32 lowercase hex digits
    // without dashes.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
    EXPECT_EQ(LocalData::Store().GetString(SdkStart::kDeviceIdKey, ""), id);
    // The fixture's local data outlives this reset, so the second UseSdks finds an id already
    // stored and must hand out that one instead of making another.
    engine::Engine::Reset();
    SdkStart::UseSdks();
    EXPECT_EQ(engine::DeviceInfo::deviceUniqueIdentifier(), id);
}

TEST_F(SdkStartTest, TheConversionHandlerSetsTheSourceOnTheFirstLaunchOnly) {
    struct Case {
        const char* data;
        // No value means that no record may be sent. An empty text is different: a record is sent
        // and its Source is empty.
        std::optional<std::string> source;
    };
    // A missing media_source gives "Organic", while one of the wrong kind, such as the number 7,
    // gives an empty source. The launch flag must be the boolean true: the text "true", a missing
    // flag and unreadable JSON all send nothing.
    const Case cases[] = {
        {R"({"media_source":"ads","is_first_launch":true})", "ads"},
        {R"({"is_first_launch":true})", "Organic"},
        {R"({"media_source":7,"is_first_launch":true})", ""},
        {R"({"media_source":"ads","is_first_launch":false})", std::nullopt},
        {R"({"media_source":"ads","is_first_launch":"true"})", std::nullopt},
        {R"({"media_source":"ads"})", std::nullopt},
        {"not json", std::nullopt},
    };
    auto sink = std::make_unique<RecordingAnalyticsSink>();
    RecordingAnalyticsSink* recorded = sink.get();
    LogEvent::I().SetSink(std::move(sink));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        // One recorder serves all the cases, so the records of the case before must go first.
        recorded->records.clear();
        LogCapture log;
        SdkStart::OnConversionDataSuccess(c.data);
        if (!c.source) {
            EXPECT_TRUE(recorded->records.empty());
            continue;
        }
        ASSERT_EQ(recorded->records.size(), 1u);
        EXPECT_EQ(recorded->records[0].userOp, UserPropertyOp::Set);
        EXPECT_EQ(recorded->records[0].Pairs()[0],
                  (std::pair<std::string, AnalyticsValue>{"Source", *c.source}));
        EXPECT_TRUE(log.Contains("init : " + *c.source));
    }
}

}  // namespace
}  // namespace zumzum::test
