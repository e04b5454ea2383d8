#pragma once
// Shared fixture of the server clock tests: a timer service, the player store in a scratch folder, a fixed
// device clock and zone, recorded analytics, and a counter behind the one-second hook. Frames are driven by
// hand; Settle lets HTTP requests finish in real time without moving the engine's clocks.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "data/player/LocalData.h"
#include "data/player/LocalKeyTable.h"
#include "data/player/NetworkTime.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/time/Time.h"
#include "foundation/timers/DelayFunction.h"
#include "foundation/utils/DeviceClock.h"
#include "services/analytics/LogEvent.h"
#include "support/EngineTest.h"
#include "support/LocalDataScope.h"
#include "support/LoopbackServer.h"
#include "support/RecordingAnalyticsSink.h"

namespace zumzum::test {

/// 2023-11-14 22:13:20 UTC, a Tuesday: the fake server's answer unless a test sets another.
inline constexpr int kServerTime = 1700000000;

/// A game server whose "/getTime" answers what the test says; it counts requests and keeps the last
/// request's content type.
class TimeServer {
  public:
    /// From now on every request gets this status and body.
    void Answer(int status, std::string body) {
        std::lock_guard lock(m_mutex);
        m_status = status;
        m_body = std::move(body);
    }
    /// The next n requests fail with status 500 before the set answer is given again.
    void FailFirst(int n) { m_failuresLeft = n; }
    /// Milliseconds each answer waits before it is sent.
    void Delay(int milliseconds) { m_delayMs = milliseconds; }
    int Requests() const { return m_requests; }
    std::string LastContentType() const {
        std::lock_guard lock(m_mutex);
        return m_contentType;
    }
    std::string BaseUrl() const { return m_server.Url(""); }

  private:
    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::this_thread::sleep_for(std::chrono::milliseconds(m_delayMs.load()));
        std::lock_guard lock(m_mutex);
        m_contentType = request.get_header_value("Content-Type");
        bool fail = m_failuresLeft > 0;
        if (fail) --m_failuresLeft;
        response.status = fail ? 500 : m_status;
        response.set_content(fail ? "busy" : m_body, "text/plain");
        ++m_requests;
    }

    mutable std::mutex m_mutex;
    int m_status = 200;
    std::string m_body = std::to_string(kServerTime);
    std::string m_contentType;
    int m_failuresLeft = 0;
    std::atomic<int> m_delayMs = 0;
    std::atomic<int> m_requests = 0;
    // Last: its thread serves with the members above.
    LoopbackServer m_server{[this](httplib::Server& server) {
        server.Get("/getTime", [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request, response);
        });
    }};
};

class NetworkTimeTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        NetworkTime::ResetClock();
        NetworkTime::SetServerBaseUrl("");
        NetworkTime::SetCountDownHook([this] { ++countDowns; });
        UseZone(0);
        auto sink = std::make_unique<RecordingAnalyticsSink>();
        m_analytics = sink.get();
        LogEvent::I().SetSink(std::move(sink));
        CreateTimerService();
    }
    void TearDown() override {
        EngineTest::TearDown();
        NetworkTime::SetCountDownHook(nullptr);
        NetworkTime::SetServerBaseUrl("");
        NetworkTime::ResetClock();
        LogEvent::I().SetSink(nullptr);
        DeviceClock::SetSource({});
    }

    /// The device clock stands at the server time; its zone is `offsetSeconds` east of UTC.
    static void UseZone(int offsetSeconds) {
        DeviceClock::SetSource(
            {[] { return double{kServerTime}; }, [offsetSeconds](int64_t) { return offsetSeconds; }});
    }
    /// The clock's scene object; its first frame is the next one.
    static NetworkTime* CreateClock() {
        return engine::GameObject::Create("NetworkTime")->AddComponent<NetworkTime>();
    }
    /// Runs frames of no time until no HTTP request is pending.
    static void Settle() {
        while (engine::HttpClient::Main().Pending() > 0) {
            Frames(1, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    /// The stored state an earlier run leaves after it saw a server time.
    static void StoreEarlierRun(int lastSaved) {
        LocalData::Set(LocalKeyTable::isServerTimeBefore, true);
        LocalData::Set(LocalKeyTable::ServerTimeBefore, lastSaved);
    }
    /// The process ends and starts again on the same store file, with a fresh engine and clock.
    void NextRun() {
        engine::Engine::Reset();
        NetworkTime::ResetClock();
        m_nextRunStore = std::make_unique<engine::PreferenceStore>(m_data.File());
        LocalData::SetStore(m_nextRunStore.get());
        CreateTimerService();
    }
    /// The user-property records that carry "LoginTime".
    std::vector<AnalyticsRecord> LoginTimeRecords() const {
        std::vector<AnalyticsRecord> found;
        for (const auto& record : m_analytics->records)
            if (record.fields.Find("LoginTime") != nullptr) found.push_back(record);
        return found;
    }

    int countDowns = 0;
    LocalDataScope m_data;
    // Outlives the engine's client, which keeps its connections open until TearDown.
    TimeServer server;

  private:
    static void CreateTimerService() {
        engine::GameObject::Create("DelayFunction")->AddComponent<DelayFunction>();
    }

    std::unique_ptr<engine::PreferenceStore> m_nextRunStore;
    RecordingAnalyticsSink* m_analytics = nullptr;
};

}  // namespace zumzum::test
