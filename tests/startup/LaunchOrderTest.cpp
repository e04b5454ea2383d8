// The launch order of the game scene, counted in fixed steps from the launch component's creation, on
// recording stand-ins for the SDK start and the first screen and a recording analytics sink for the
// start-up user properties and the login events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/player/Data.h"
#include "data/player/LocalData.h"
#include "data/player/NetworkTime.h"
#include "data/settings/ConfigDev.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/GameObject.h"
#include "engine/device/DeviceInfo.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "foundation/resources/BuiltInResources.h"
#include "foundation/resources/LaunchRoutineHost.h"
#include "services/analytics/LogEvent.h"
#include "startup/BattleScene.h"
#include "startup/GameExitManager.h"
#include "startup/GameScene.h"
#include "startup/InitGame.h"
#include "startup/LaunchScript.h"
#include "startup/LaunchSeams.h"
#include "startup/scene/SceneFixture.h"
#include "support/LocalDataScope.h"
#include "support/RecordingAnalyticsSink.h"
#include "ui/panels/PanelLoading.h"

namespace zumzum::test {
namespace {

// 2023-11-14 12:00 UTC, in the middle of a game day.
constexpr int kMidday = 1699963200;
// Seconds in a day, for setting the install date back by whole days.
constexpr int kDay = 86400;

/// One record as a line: a user property as its call and field, an event as its name, where it went and
/// its fields in order.
std::string Describe(const AnalyticsRecord& record) {
    // A property gives a line such as "userSet OpenNum=1", an event one such as "Start_Login (A F)
    // FirstBegin=True IsNew=True". Cases compare whole lines, so a changed target or field order
    // fails them too.
    std::string line = record.userOp ? std::string(ToString(*record.userOp))
                                     : record.eventName + (record.toAttribution ? " (A F)" : " (A)");
    for (const auto& [key, value] : record.Pairs())
        line += " " + key + "=" + ToText(value);
    return line;
}

// Replaces the two launch seams and the analytics sink, and collects what the launch does in calls
// and in the sink's records. Tests then advance by fixed steps and compare both.
class LaunchOrderTest : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        auto sink = std::make_unique<RecordingAnalyticsSink>();
        // LogEvent owns the sink after the move; this pointer only reads it and is valid until
        // TearDown takes the sink away.
        analytics = sink.get();
        LogEvent::I().SetSink(std::move(sink));
        // The record count is taken at the moment of the call. SDK start and analytics fall in the
        // same step, so "records before: 0" is what proves their order.
        LaunchSeams::StartSdk = [this] { calls.push_back("SDK start, records before: " + Records()); };
        LaunchSeams::OpenFirstScreen = [this] { calls.push_back("first screen"); };
    }
    void TearDown() override {
        // Both functions capture this fixture, so they must be gone before it is destroyed.
        LaunchSeams::StartSdk = nullptr;
        LaunchSeams::OpenFirstScreen = nullptr;
        LogEvent::I().SetSink(nullptr);
        NetworkTime::ResetClock();
        SceneFixture::TearDown();
    }
    // A frame lasts exactly one fixed step, so n frames advance the launch's count by n.
    static void Steps(int n) { Frames(n, engine::Time::kFixedDeltaTime); }
    std::string Records() const { return std::to_string(analytics->records.size()); }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const AnalyticsRecord& record : analytics->records)
            lines.push_back(Describe(record));
        return lines;
    }

    // As a member it is constructed before SetUp and destroyed after TearDown, so it spans both.
    LocalDataScope store;
    RecordingAnalyticsSink* analytics = nullptr;
    std::vector<std::string> calls;
};

TEST_F(LaunchOrderTest, TheStepsRunInTheirOrderCountedInFixedSteps) {
    ASSERT_NE(GameScene::Launch(), nullptr);
    EXPECT_NE(engine::GameObject::Find(PanelLoading::kClassName), nullptr) << "the bar shows at step 0";
    EXPECT_NE(InitGame::getInstance.Get(), nullptr) << "the start-up component comes after the launch one";
    struct Step {
        // Counted from the launch, not from the previous entry.
        int after;
        std::vector<std::string> calls;
    };
    const std::vector<std::string> sdk{"SDK start, records before: 0"};
    const std::vector<std::string> all{sdk[0], "first screen"};
    int done = 0;
    // The pairs 19 and 20, and 39 and 40, pin each action to its exact step; 100 shows that
    // nothing runs twice. The loop advances by the difference, here 19, 1, 19, 1 and 60 steps.
    for (const Step& step : {Step{19, {}}, Step{20, sdk}, Step{39, sdk}, Step{40, all}, Step{100, all}}) {
        Steps(step.after - done);
        done = step.after;
        EXPECT_EQ(calls, step.calls) << "after " << step.after << " fixed steps";
        EXPECT_EQ(analytics->records.empty(), step.after < 20) << "after " << step.after << " fixed steps";
    }
    // The eight are those of a fresh install: five properties, the login event, the daily event
    // and the count of days played.
    EXPECT_EQ(Lines().size(), 8u) << "the records are sent once";
}

TEST_F(LaunchOrderTest, TheStartUpPropertiesThenTheLoginEventsCarryThePlayersData) {
    // The flags describe the stored state before the launch, and records is the full list expected
    // from it, in order.
    struct LaunchCase {
        const char* what;
        int installedDaysAgo;
        bool firstStartDone;
        bool dayCounted;
        std::vector<std::string> records;
    };
    const std::string phone = "userSet PhoneModel=Pixel 7";
    const std::string system = "userSet OSVersion=Android 14";
    const std::string version = "userSet GameVersion=Unknown";
    const std::string nowVersion = "userSet NowVersion=Unknown";
    // The launch counts itself in before sending: a stored OpenNum of 4 goes out as 5, and stored
    // PlayDays of 2 as 3. When the day is already counted, the daily event and PlayDays are left
    // out.
    const LaunchCase cases[] = {
        {"a fresh install",
         0,
         false,
         false,
         {version, "userSet OpenNum=1", phone, system, nowVersion,
          "Start_Login (A F) FirstBegin=True IsNew=True", "LoginDaily_Firstday (A F) day=1",
          "userSet PlayDays=1"}},
        {"a later start of the same day",
         2,
         true,
         true,
         {version, "userSet OpenNum=5", phone, system, nowVersion,
          "Start_Login (A F) FirstBegin=False IsNew=False"}},
        {"the first start of a later day",
         2,
         true,
         false,
         {version, "userSet OpenNum=5", phone, system, nowVersion,
          "Start_Login (A F) FirstBegin=False IsNew=False", "LoginDaily_Firstday (A F) day=3",
          "userSet PlayDays=3"}},
    };
    for (const LaunchCase& c : cases) {
        // A case must not see the scene, stored values or records of the one before it.
        engine::Engine::Reset();
        LocalData::DeleteAll();
        analytics->records.clear();
        NetworkTime::TimeStart = kMidday;
        NetworkTime::GameTime = engine::Time::unscaledTimeAsDouble();
        engine::DeviceInfo::SetDeviceModel("Pixel 7");
        engine::DeviceInfo::SetOperatingSystem("Android 14");
        // For two days ago this stores 1699963200 - 2 * 86400 = 1699790400. The install day itself
        // is day 1, so the event then reports day=3.
        LocalData::SetLaunchTime(kMidday - c.installedDaysAgo * kDay);
        if (c.firstStartDone) {
            LocalData::SetFirstBegin(false);
            LocalData::SetOpenNum(4);
            LocalData::SetPlayDays(2);
        }
        if (c.dayCounted) Data::Instance()->SetDayFirstBegin(false);
        ASSERT_NE(GameScene::Launch(), nullptr);
        // Step 20 is where the records are sent; the first screen at step 40 is not reached.
        Steps(20);
        EXPECT_EQ(Lines(), c.records) << c.what;
        EXPECT_FALSE(LocalData::FirstBegin()) << c.what << ": the first start is over";
        EXPECT_FALSE(Data::Instance()->DayFirstBegin()) << c.what << ": the day is counted";
    }
}

TEST_F(LaunchOrderTest, ALaunchObjectGoneBeforeItsCountRunsNothing) {
    ASSERT_NE(GameScene::Launch(), nullptr);
    // Ten steps are short of the first action at 20. The 60 after the destruction reach 70, past
    // both counts, so an empty list shows that both end with the object.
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
    // The launch clears the flag it acts on, so each round sets it again; the second round shows
    // that the wipe is not limited to one launch.
    for (int launch = 0; launch < 2; ++launch) {
        store.Store().SetInt("LocalKeyGold", 77);
        store.Store().SetInt("LocalKeyisLaucherEntryLevel", 0);
        dev->IsClear = true;  // the settings object of a build that asks for the wipe
        ASSERT_NE(GameScene::Launch(), nullptr);
        // No step has run yet, so the wipe happens inside Launch itself, before the counted steps
        // begin.
        EXPECT_FALSE(dev->IsClear) << "cleared in memory for this launch";
        EXPECT_FALSE(store.Store().HasKey("LocalKeyGold")) << "launch " << launch;
        EXPECT_FALSE(store.Store().HasKey("LocalKeyisLaucherEntryLevel"))
            << "so the launch starts in stage 1";
        engine::Engine::Reset();
    }
    // The settings object was altered and is shared, so it is let go here and not left to later
    // tests.
    ConfigDev::isReady = false;
    ConfigDev::Instance = nullptr;
}

TEST_F(LaunchOrderTest, TheBackKeyDestroysOnlyTheObjectThatCarriesTheExitManager) {
    ASSERT_NE(GameScene::Launch(), nullptr);
    Steps(1);
    ASSERT_NE(engine::GameObject::Find("GameExitManager"), nullptr);
    // The key is only queued here; the next frame handles it, and the object is gone by the end of
    // that frame.
    engine::Input::PushKey(engine::KeyCode::Escape, true);
    Steps(1);
    EXPECT_EQ(engine::GameObject::Find("GameExitManager"), nullptr);
    EXPECT_NE(LaunchScript::_instance.Get(), nullptr) << "the game goes on";
    // Together with the two steps before, this makes 62, well past the first screen's 40.
    Steps(60);
    EXPECT_EQ(calls.back(), "first screen");
}

}  // namespace
}  // namespace zumzum::test
