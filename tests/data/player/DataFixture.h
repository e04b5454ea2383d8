#pragma once
// Shared fixture of the player data tests: a fresh world and player store, the shipped tables, energy
// settings of the test's choosing, the server clock standing at a fixed second on the player's first game
// day, and one journal of the analytics records, string-bus posts and screen calls in the order they came,
// with a count of those that came while a store transaction was still open.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "AwardInfo.gen.h"
#include "ScrollInfo.gen.h"
#include "data/player/Data.h"
#include "data/player/DataTexts.h"
#include "data/player/LocalData.h"
#include "data/player/LocalTransaction.h"
#include "data/player/NetworkTime.h"
#include "data/settings/ConfigOther.h"
#include "engine/time/Time.h"
#include "foundation/events/DispathMethod.h"
#include "foundation/utils/NumberText.h"
#include "services/analytics/LogEvent.h"
#include "support/EngineTest.h"
#include "support/GeneratedTables.h"
#include "support/LocalDataScope.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/RecordingPlayerDataView.h"

namespace zumzum::test {

/// 2023-11-14 22:13:20 UTC: where the server clock stands unless a test moves it.
inline constexpr int64_t kDataNow = 1700000000;

/// Forwards every record to the recording sink and counts those that come inside a store transaction.
/// A reward line of kind `kind` with its count.
inline AwardInfo AwardLine(int kind, int count) {
    AwardInfo line = AwardInfo::Clone(*AwardInfo::GetInfoById(kind));
    line.Count = count;
    return line;
}

/// A scroll entry of kind `kind`.
inline ScrollInfo ScrollOf(int kind) {
    return ScrollInfo::Clone(*ScrollInfo::GetInfoById(kind));
}

class TransactionWatchingSink final : public AnalyticsSink {
  public:
    TransactionWatchingSink(RecordingAnalyticsSink& records, int& insideTransaction)
        : m_records(records), m_inside(insideTransaction) {}
    void Track(const std::string& eventName, const AnalyticsFields& fields, bool toAttribution) override {
        Note();
        m_records.Track(eventName, fields, toAttribution);
    }
    void User(UserPropertyOp op, const AnalyticsFields& fields) override {
        Note();
        m_records.User(op, fields);
    }

  private:
    void Note() {
        if (LocalTransaction::IsOpen()) ++m_inside;
    }
    RecordingAnalyticsSink& m_records;
    int& m_inside;
};

class DataTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        GeneratedTables::Install();
        UseEnergySettings(30, 600);
        LogEvent::I().SetSink(std::make_unique<TransactionWatchingSink>(m_records, m_insideTransaction));
        NetworkTime::ResetClock();
        SetNow(kDataNow);
        LocalData::SetLaunchTime(static_cast<int>(kDataNow));
        for (std::string_view name : kWatched) {
            const std::string event(name);
            DispathMethod::registerEvent(
                event, DispathMethod::MethodDelgate::FromLambda([this, event](const std::any& payload) {
                    m_posted.push_back({event, payload, m_records.records.size()});
                }));
        }
    }
    void TearDown() override {
        for (std::string_view name : kWatched)
            DispathMethod::removeEvent(name);
        EngineTest::TearDown();
        LogEvent::I().SetSink(nullptr);
        NetworkTime::ResetClock();
        ConfigOther::isReady = false;
        ConfigOther::Instance = nullptr;
    }

    /// The settings the player data reads when it wakes.
    static void UseEnergySettings(int max, int period) {
        ConfigOther::isReady = true;
        ConfigOther::Instance = std::make_shared<ConfigOther>();
        ConfigOther::Instance->m_PowerMax = max;
        ConfigOther::Instance->m_PowerRecover = period;
    }
    /// The server clock's now, in epoch seconds, from this moment on.
    static void SetNow(int64_t seconds) {
        NetworkTime::TimeStart = seconds;
        NetworkTime::GameTime = engine::Time::unscaledTimeAsDouble();
    }

    /// The player data, woken on first use with the recording view.
    Data& data() {
        Data* data = Data::i();
        data->SetView(&view);
        return *data;
    }

    /// Forgets what the journal holds so far (a test's set-up steps).
    void ClearJournal() {
        m_records.records.clear();
        m_posted.clear();
        view.calls.clear();
        m_insideTransaction = 0;
    }
    /// Posts and records that reached a listener or the sink while a store transaction was open.
    int DeliveredInsideTransaction() const { return m_insideTransaction; }
    /// For a listener of a derived fixture.
    void NoteIfInsideTransaction() {
        if (LocalTransaction::IsOpen()) ++m_insideTransaction;
    }
    /// Records as "Name key=value ...", user properties as "user key=value", posts as "post Name [payload]",
    /// in the order they happened. Screen calls are in `view.calls`.
    std::vector<std::string> Journal() const {
        std::vector<std::string> lines;
        std::size_t post = 0;
        for (std::size_t i = 0; i <= m_records.records.size(); ++i) {
            for (; post < m_posted.size() && m_posted[post].recordsBefore == i; ++post)
                lines.push_back(PostLine(m_posted[post]));
            if (i < m_records.records.size()) lines.push_back(RecordLine(m_records.records[i]));
        }
        return lines;
    }
    /// The journal lines that start with `prefix`.
    std::vector<std::string> JournalOf(std::string_view prefix) const {
        std::vector<std::string> found;
        for (const std::string& line : Journal())
            if (line.starts_with(prefix)) found.push_back(line);
        return found;
    }

    LocalDataScope m_store;
    RecordingPlayerDataView view;

  private:
    struct Posted {
        std::string name;
        std::any payload;
        std::size_t recordsBefore;
    };

    static constexpr std::string_view kWatched[] = {
        DataTexts::kGoldUpdata,       DataTexts::kStoneUpdata,
        DataTexts::kDiamondUpdata,    DataTexts::kPowerUpdata,
        DataTexts::kPowerTimeUpdata,  DataTexts::kLvUpdata,
        DataTexts::kLvProgressUpdata, DataTexts::kHomeEventUpdate,
        DataTexts::kHomeEventChoose,  DataTexts::kHomeEventUpdateItemPos,
        DataTexts::kEventUpdateBox,
    };

    static std::string PostLine(const Posted& posted) {
        std::string line = "post " + posted.name;
        if (const int* value = std::any_cast<int>(&posted.payload))
            line.append(" ").append(NumberText::IntegerText(*value));
        return line;
    }
    static std::string RecordLine(const AnalyticsRecord& record) {
        std::string line = record.userOp ? "user" : record.eventName;
        for (const auto& [key, value] : record.Pairs())
            line += " " + key + "=" + ToText(value);
        return line;
    }

    RecordingAnalyticsSink m_records;
    std::vector<Posted> m_posted;
    int m_insideTransaction = 0;
};

}  // namespace zumzum::test
