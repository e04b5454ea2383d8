// The call shape of every bridge against recording SDK classes: "getInstance" at each call, then the
// method with its arguments in order and dictionaries as JSON objects; the starts with their settings;
// the SDK's answers reaching the right host in the next frame.
#include <gtest/gtest.h>

#include "engine/assets/ResourceStore.h"
#include "engine/core/FindObjects.h"
#include "engine/device/DeviceInfo.h"
#include "foundation/resources/BuiltInResources.h"
#include "services/sdk/AdvertisingProxy.h"
#include "services/sdk/AppsflyerSDK.h"
#include "services/sdk/FacebookSDK.h"
#include "services/sdk/OBUtils.h"
#include "services/sdk/ThinkingAnalyticsSDK.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/RecordingAndroidClass.h"
#include "support/TempDir.h"

namespace zumzum::test {
namespace {
using Lines = std::vector<std::string>;
// The recorder writes a JSON argument as this class name followed by the object's text, which sets
// it apart from a plain string in quotes.
constexpr const char* kJson = "org.json.JSONObject";

// Registers a recorder for four bridges before each test, so that calls land in lists of text
// instead of an SDK. Outgoing tests compare those lists; the incoming test goes the other way and
// sends messages to the host objects by name. Results that a bridge returns come from a recorder's
// answers table.
class SdkBridgesTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed id, so the start calls that carry the device id can be compared as exact text.
        engine::DeviceInfo::SetDeviceUniqueIdentifier("device-1");
        ads = RecordingAndroidClass::Register(AdvertisingProxy::kClassName);
        attribution = RecordingAndroidClass::Register(AppsflyerSDK::kClassName);
        social = RecordingAndroidClass::Register(FacebookSDK::kClassName);
        analytics = RecordingAndroidClass::Register(ThinkingAnalyticsSDK::kClassName);
    }
    // Builds the expected text of a dictionary argument: "a":1 in braces becomes
    // org.json.JSONObject{{"a":1}} without the outer pair, that is the class name and one object.
    static std::string Object(const std::string& json) { return std::string(kJson) + "{" + json + "}"; }
    // Counts the live components of one bridge type, which shows whether a repeated start made
    // another host.
    template <class T>
    static size_t Hosts() {
        return engine::FindObjectsOfType<T>().size();
    }

    // Shared with the registry, so a test can read the calls and set answers after the bridges
    // have used the class.
    std::shared_ptr<RecordingAndroidClass> ads, attribution, social, analytics;
};

// One dictionary goes through every analytics call that takes one, so any difference in the
// expected lines comes from the method name and the other arguments.
TEST_F(SdkBridgesTest, EachCallAsksForTheSingletonThenCallsTheMethodWithItsArgumentsInOrder) {
    SdkProperties properties = SdkProperties::object();
    // "b" is set before "a" on purpose: the expected JSON keeps the order of insertion, and a
    // sorted dictionary would fail the comparison.
    properties["b"] = 1;
    properties["a"] = "x";
    const std::string json = Object(R"({"b":1,"a":"x"})");
    ThinkingAnalyticsSDK::Track("Level_Start", properties);
    ThinkingAnalyticsSDK::UserSet(properties);
    ThinkingAnalyticsSDK::UserSetOnce(properties);
    ThinkingAnalyticsSDK::UserAdd(properties);
    ThinkingAnalyticsSDK::SetSuperProperties(properties);
    ThinkingAnalyticsSDK::TimeEvent("Level_Start");
    EXPECT_EQ(analytics->calls, (Lines{"track(\"Level_Start\", " + json + ")", "userSet(" + json + ")",
                                       "userSetOnce(" + json + ")", "userAdd(" + json + ")",
                                       "setSuperProperties(" + json + ")", "timeEvent(\"Level_Start\")"}));
    // Six calls, six requests: four user and super property calls, one track and one timeEvent. A
    // bridge that kept the instance would show 1.
    EXPECT_EQ(analytics->instancesAsked, 6) << "the singleton is asked for at every call";

    AppsflyerSDK::SendEvent("Ads_Suc", properties);
    AppsflyerSDK::SetCustomerUserId("u");
    EXPECT_EQ(attribution->calls,
              (Lines{"sendEvent(\"Ads_Suc\", " + json + ")", "setCustomerUserId(\"u\")"}));

    FacebookSDK::LogAppEvent("fb_Level");
    FacebookSDK::LogAppEvent("fb_Level", properties);
    // The three forms share one method name and differ in their arguments; the number 2.5 is
    // recorded with six decimals, as 2.500000.
    FacebookSDK::LogAppEvent("fb_Level", 2.5, properties);
    FacebookSDK::AutoLogin();
    FacebookSDK::Logout();
    // The callback stays on this side: only the link and the quote appear among the recorded
    // arguments.
    FacebookSDK::ShareLink("https://x.invalid", "q", nullptr);
    // The answer must be in place before GetUserID asks for it, since the result is returned from
    // the same call.
    social->answers["getUserID"] = std::string("id-9");
    EXPECT_EQ(FacebookSDK::GetUserID(), "id-9");
    EXPECT_EQ(social->calls, (Lines{"logAppEvent(\"fb_Level\")", "logAppEvent(\"fb_Level\", " + json + ")",
                                    "logAppEvent(\"fb_Level\", 2.500000, " + json + ")", "autoLogin()",
                                    "logout()", "shareLink(\"https://x.invalid\", \"q\")", "getUserID()"}));

    ads->answers["isReadyRewardAd"] = true;
    EXPECT_TRUE(AdvertisingProxy::IsReadyRewardAd());
    // No answer was set for this method, so the bridge reports false; the line before it shows
    // that a set answer comes through.
    EXPECT_FALSE(AdvertisingProxy::IsReadyInterstitial());
    // The handler is not sent to the SDK; the recorded call carries the placement alone.
    AdvertisingProxy::ShowRewardAds(nullptr, "AdRevive");
    AdvertisingProxy::ShowInterstitialAds(nullptr, "AdInterstitial");
    AdvertisingProxy::ShowBanner();
    AdvertisingProxy::HideBanner();
    EXPECT_EQ(ads->calls, (Lines{"isReadyRewardAd()", "isReadyInterstitial()", "showRewardAds(\"AdRevive\")",
                                 "showInterstitialAds(\"AdInterstitial\")", "showBanner()", "hideBanner()"}));
}

// Compares the complete list of start calls where order counts, then starts three bridges twice to
// see what is repeated and what is not.
TEST_F(SdkBridgesTest, TheStartsSendTheirSettingsAndTheDeviceIdOnceEachWithOneHostObject) {
    ASSERT_TRUE(ThinkingAnalyticsSDK::Initialize());
    EXPECT_EQ(analytics->calls,
              (Lines{"initialize(\"placeholder-analytics-app-id\", \"https://analytics.invalid\")",
                     "identify(\"device-1\")", "enableAutoTrack()"}));
    // The customer id has to be recorded before initialize, so the order of these two entries is
    // part of the check. An empty delegate is accepted.
    ASSERT_TRUE(AppsflyerSDK::Initialize({}));
    EXPECT_EQ(attribution->calls,
              (Lines{"setCustomerUserId(\"device-1\")", "initialize(\"placeholder-appsflyer-dev-key\")"}));
    for (int start = 0; start < 2; ++start) {
        ASSERT_TRUE(AdvertisingProxy::Initialize("Admob"));
        FacebookSDK::Initialize();
        OBUtils::Initialize();
    }
    // Only the first call is compared. The settings travel here as JSON text in a string argument,
    // not as a JSON object, followed by the name of the backend.
    EXPECT_EQ(ads->calls.front(), R"(initialize("{"AppID":"placeholder-admob-android-app-id",)"
                                  R"("RewardUnitID":"placeholder-admob-android-reward-unit",)"
                                  R"("InterstitialID":"placeholder-admob-android-interstitial-unit",)"
                                  R"("BannerID":"placeholder-admob-android-banner-unit"}", "Admob"))");
    // The SDK call itself is repeated by the second start; it is the host object that stays
    // single.
    EXPECT_EQ(social->calls, (Lines{"initialize()", "initialize()"}));
    EXPECT_EQ(Hosts<AdvertisingProxy>(), 1u) << "a second start makes no second host";
    EXPECT_EQ(Hosts<FacebookSDK>(), 1u);
    EXPECT_EQ(Hosts<OBUtils>(), 1u);
    EXPECT_EQ(Hosts<AppsflyerSDK>(), 1u);
    // The SDK's messages are addressed to a host by its object name, so renaming this object would
    // cut off the answers.
    EXPECT_EQ(AdvertisingProxy::Instance()->gameObject()->name(), "AdvertisingProxy");
}

// The backend's name picks the fields: Ironsource sends its app key alone, and a name without a
// configuration gives an empty object instead of failing.
TEST_F(SdkBridgesTest, TheAdInitParametersFollowTheBackend) {
    EXPECT_EQ(AdvertisingProxy::GetInitParams("Ironsource"),
              R"({"AppID":"placeholder-ironsource-android-app-key"})")
        << "the Ironsource config's AdmobAppID is not sent";
    EXPECT_EQ(AdvertisingProxy::GetInitParams("Other"), "{}");
}

TEST_F(SdkBridgesTest, AMissingSettingsObjectLeavesOnlyThatBridgeOffWithOneError) {
    TempDir empty;
    // An empty folder as the resource root makes every settings object missing at once.
    BuiltInResources::UseRoot(empty / "");
    LogCapture log;
    EXPECT_FALSE(AdvertisingProxy::Initialize("Admob"));
    EXPECT_FALSE(ThinkingAnalyticsSDK::Initialize());
    EXPECT_FALSE(AppsflyerSDK::Initialize({}));
    // This start reads no settings object that could be missing, so its initialize call is still
    // expected below.
    FacebookSDK::Initialize();
    // The root is static state, so it goes back to the default before the checks and before
    // another test loads resources.
    BuiltInResources::UseRoot(engine::ResourceStore::DefaultRoot());
    EXPECT_TRUE(ads->calls.empty());
    EXPECT_TRUE(analytics->calls.empty());
    EXPECT_TRUE(attribution->calls.empty());
    // The refused start also leaves no host behind, so nothing is there to receive an ad message.
    EXPECT_EQ(AdvertisingProxy::Instance(), nullptr);
    EXPECT_EQ(social->calls, Lines{"initialize()"});
    EXPECT_TRUE(log.Contains("'AdmobAdSetting' is missing"));
}

// The event is still sent when its properties fail: the argument becomes null and the cause goes
// to the log.
TEST_F(SdkBridgesTest, ADictionaryThatCannotBeWrittenGoesOutAsNullWithTheErrorLine) {
    LogCapture log;
    SdkProperties properties = SdkProperties::object();
    // These two bytes are not valid UTF-8, so the dictionary can be filled but not written as
    // JSON.
    properties["name"] = std::string("\xff\xfe");
    ThinkingAnalyticsSDK::Track("bad", properties);
    EXPECT_EQ(analytics->calls, Lines{"track(\"bad\", null)"});
    EXPECT_TRUE(log.Contains("ThinkingAnalytics: unexpected exception: "));
}

// Sends eleven messages and expects seven entries. The late close, the conversion failure, the
// friends answer and the second login stay silent, each for a different reason or slot.
TEST_F(SdkBridgesTest, TheAnswersReachTheirHandlersInTheNextFrame) {
    ASSERT_TRUE(AdvertisingProxy::Initialize("Admob"));
    FacebookSDK::Initialize();
    OBUtils::Initialize();
    std::vector<std::string> heard;
    // Only the success handler is set, so the failure message sent later also covers an empty
    // delegate.
    AppsflyerConvertionDelegate convertion;
    convertion.OnConversionDataSuccess = [&](const std::string& text) {
        heard.push_back("conversion " + text);
    };
    ASSERT_TRUE(AppsflyerSDK::Initialize(convertion));
    OBUtils::Delegate().OnATTTrackDelegate = [&](const std::string& text) {
        heard.push_back("consent " + text);
    };
    AdvertisingProxy::ShowRewardAds([&](const std::string& status) { heard.push_back("close " + status); },
                                    "AdRevive");
    // The loaded and impression handlers receive the message text as it is, while the close
    // handler gets just the Status field of its JSON.
    AdvertisingProxy::RegisterRewardListener(
        [&](const std::string& text) { heard.push_back("loaded " + text); },
        [&](const std::string& text) { heard.push_back("impression " + text); });
    FacebookSDK::getUserInfo(
        [&](const FBUserInfo& info) { heard.push_back("user " + info.Name + " " + info.Status); });
    FacebookSDK::GetFriends([&](const FBFriendsInfo& info) { heard.push_back("friends " + info.Data); });
    FacebookSDK::Login([&](const std::string& text) { heard.push_back("login " + text); });
    engine::AndroidRuntime& runtime = engine::AndroidRuntime::Main();
    runtime.SendMessage("AdvertisingProxy", "OnRewardAdLoaded", "r1");
    runtime.SendMessage("AdvertisingProxy", "OnRewardAdImpression", "{}");
    runtime.SendMessage("AdvertisingProxy", "OnRewardAdClose", R"({"Placement":"AdRevive","Status":"succ"})");
    // The close before it has used up the reward handler, so this one finds none and is dropped
    // with a log line.
    runtime.SendMessage("AdvertisingProxy", "OnRewardAdClose", R"({"Status":"late"})");
    runtime.SendMessage("AppsflyerSDK", "OnConversionDataSuccess", "{}");
    runtime.SendMessage("AppsflyerSDK", "OnConversionDataFail", "no handler");
    runtime.SendMessage("OBUtils", "TrackATT", "1");
    runtime.SendMessage("FacebookSDK", "OnGetUserInfo", R"({"Name":"Ann","Status":"succ"})");
    // This text cannot be parsed, so the friends handler is not called, not even with an empty
    // result.
    runtime.SendMessage("FacebookSDK", "OnGetFriends", "not json");
    runtime.SendMessage("FacebookSDK", "OnCompleteLogin", "desktop");
    runtime.SendMessage("FacebookSDK", "OnCompleteLogin", "again");
    // Sending only queues: a handler that ran inside SendMessage would already have left an entry
    // here.
    EXPECT_TRUE(heard.empty());
    // Created before the frame runs, because the line about the dropped close is written at
    // delivery.
    LogCapture log;
    Frames(1);
    // The entries follow the order of sending across all hosts, not the order in which the
    // handlers were registered.
    EXPECT_EQ(heard, (Lines{"loaded r1", "impression {}", "close succ", "conversion {}", "consent 1",
                            "user Ann succ", "login desktop"}))
        << "one-shot slots answer once; an unreadable friends answer calls nothing";
    EXPECT_TRUE(log.Contains("OnRewardAdClose with no handler waiting; dropped"));
}

}  // namespace
}  // namespace zumzum::test
