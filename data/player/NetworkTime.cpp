/*
 * Keeps the clock as a pair, TimeStart and GameTime, and works out Now from the real time passed
 * since the pair was set. Start restores the saved time if an earlier run left the mark, then
 * launches the request and two repeating ticks. An accepted answer replaces the pair and stores
 * the mark together with the time. From then on SaveTime keeps the saved time fresh, so that a
 * later run can continue from it.
 */
#include "data/player/NetworkTime.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "data/player/LocalData.h"
#include "data/player/LocalKeyTable.h"
#include "data/player/LocalTransaction.h"
#include "data/player/NetworkTimeTexts.h"
#include "data/player/StoredTime.h"
#include "engine/net/HttpGet.h"
#include "engine/time/Time.h"
#include "foundation/core/MyDebug.h"
#include "foundation/timers/DelayFunction.h"
#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"
#include "foundation/utils/NumberText.h"
#include "services/analytics/LogEvent.h"

namespace zumzum {
namespace {

constexpr int kRequestTimeoutSeconds = 2;
constexpr float kFirstRetrySeconds = 1;
constexpr float kLongestRetrySeconds = 60;
constexpr float kCountDownPeriod = 1;
constexpr float kSavePeriod = 3;
constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kUtc8Offset = 28800;
constexpr int64_t kZoreOffset = 57600;
constexpr int64_t kWeekMarkDelay = 129600;
// 2020-01-01 00:00 UTC: an earlier answer is a broken server, not the time.
constexpr int64_t kEarliestAnswer = 1577836800;
// The latest second the store's 32-bit values hold.
constexpr int64_t kLatestAnswer = std::numeric_limits<int>::max();

struct Wiring {
    std::string baseUrl;
    std::function<void()> countDownHook;
};

// Built at the first call, so the setters work before any NetworkTime component exists.
Wiring& Current() {
    static Wiring wiring;
    return wiring;
}

double RealNow() {
    return engine::Time::unscaledTimeAsDouble();
}

// Whole epoch seconds in the accepted range, or nothing: a failed request, a body that is not a whole
// number, or a time no server could mean.
std::optional<int64_t> ReadAnswer(const engine::HttpResult& result) {
    if (!result.ok) return std::nullopt;
    std::optional<int64_t> seconds = NumberText::ParseInteger<int64_t>(result.body);
    if (!seconds || *seconds < kEarliestAnswer || *seconds > kLatestAnswer) return std::nullopt;
    return seconds;
}

// The mark and the saved time go together: a run that continues from the mark must find this run's time,
// not a time counted before any server answered.
void StoreServerTimeSeen() {
    // Joins the transaction of AcceptServerTime when called from there, and is the outermost one
    // when called from SetTestTime.
    LocalTransaction transaction;
    LocalData::Set(LocalKeyTable::isServerTimeBefore, true);
    LocalData::Set(LocalKeyTable::ServerTimeBefore, StoredTime::FromSeconds(NetworkTime::Now()));
    transaction.Commit();
}

void SendLoginTime(int launchTime) {
    std::string text = Commonfun::GetTime3(StoredTime::FromSeconds(int64_t{launchTime} - kUtc8Offset));
    text.append(kLoginTimeFraction);
    LogEvent::I().Track("").Add(kLoginTimeProperty, text).UserSet();
}

void AcceptServerTime(int64_t seconds) {
    NetworkTime::isServerTime = true;
    // The pair must be complete before StoreServerTimeSeen below, because that saves Now().
    NetworkTime::GameTime = RealNow();
    NetworkTime::TimeStart = seconds;
    // Read before SetLaunchTime, which would make the stored value non-zero and hide a first run.
    bool firstEver = LocalData::LaunchTime() == 0;
    {
        LocalTransaction transaction;
        StoreServerTimeSeen();
        if (firstEver) LocalData::SetLaunchTime(StoredTime::FromSeconds(seconds));
        transaction.Commit();
    }
    // Reached only after the commit, since a failed commit throws; the launch time is thus stored
    // before it is reported.
    if (firstEver) SendLoginTime(LocalData::LaunchTime());
    MyDebug::LogCyan(kServerTimeLoadedLog);
}

// A mark older than this week's Monday 00:00 on the device's clock moves 36 hours past now. On a Sunday
// "this week's Monday" is the following day.
void KeepWeekMark(int now) {
    int stored = NetworkTime::LastWeekClearTime();
    // With nothing stored the mark starts at now, which from Monday to Saturday already passes the
    // check below and is saved unchanged.
    int mark = stored == 0 ? now : stored;
    DateTime local = CommonFunction::TimestampToDateTime(now);
    // On a Wednesday (3) this adds -2 days; on a Sunday (0) it adds 1. Date() then drops the time
    // of day.
    DateTime monday = local.AddDays(1 - local.DayOfWeek()).Date();
    if (CommonFunction::TimestampToDateTime(mark) < monday)
        mark = StoredTime::FromSeconds(int64_t{now} + kWeekMarkDelay);
    // Written only when it changed, as this runs at every save tick.
    if (mark != stored) LocalData::Set(LocalKeyTable::LastWeekClearTime, mark);
}

}  // namespace

void NetworkTime::SetServerBaseUrl(std::string_view url) {
    Current().baseUrl = url;
}

const std::string& NetworkTime::ServerBaseUrl() {
    return Current().baseUrl;
}

void NetworkTime::SetCountDownHook(std::function<void()> hook) {
    Current().countDownHook = std::move(hook);
}

void NetworkTime::ResetClock() {
    isServerTime = false;
    TimeStart = 0;
    GameTime = 0;
}

int64_t NetworkTime::Now() {
    // With TimeStart 1600000000, GameTime 10.5 and a real time of 75.9, the 65.4 seconds passed
    // are cut to 65, giving 1600000065.
    return TimeStart + static_cast<int64_t>(RealNow() - GameTime);
}

int64_t NetworkTime::DayNow() {
    int64_t since = (Now() + kUtc8Offset) % kSecondsPerDay;
    // The remainder of a negative time is negative, so a day is added to stay within 0 to 86399.
    // For 1577836800, midnight UTC, the result is 28800, which is 08:00 in UTC+8.
    return since < 0 ? since + kSecondsPerDay : since;
}

int64_t NetworkTime::Zore() {
    int64_t now = Now();
    // Division cuts toward zero, so a negative time inside a day needs one day less: -1 gives day
    // -1, not 0. For 1577840400 the day is 18262 and the result 1577894400.
    int64_t day = now / kSecondsPerDay - (now % kSecondsPerDay < 0 ? 1 : 0);
    return day * kSecondsPerDay + kZoreOffset;
}

void NetworkTime::SetTestTime(int second) {
    isServerTime = true;
    // GameTime stays as it is, so the seconds already counted are kept and repeated shifts add up.
    TimeStart += second;
    StoreServerTimeSeen();
}

bool NetworkTime::isServerTimeBefore() {
    return LocalData::Get(LocalKeyTable::isServerTimeBefore);
}

int NetworkTime::ServerTimeBefore() {
    return LocalData::Get(LocalKeyTable::ServerTimeBefore);
}

int NetworkTime::LastWeekClearTime() {
    return LocalData::Get(LocalKeyTable::LastWeekClearTime);
}

engine::HttpRequest NetworkTime::TimeRequest() {
    engine::HttpRequest request;
    request.url = ServerBaseUrl() + std::string(kTimePath);
    request.headers.push_back({std::string(kTimeContentTypeHeader), std::string(kTimeContentType)});
    request.timeoutSeconds = kRequestTimeoutSeconds;
    return request;
}

engine::Routine NetworkTime::getSTime() {
    float retryDelay = kFirstRetrySeconds;
    for (;;) {
        engine::HttpResult result = co_await engine::HttpGet(TimeRequest());
        if (std::optional<int64_t> seconds = ReadAnswer(result)) {
            AcceptServerTime(*seconds);
            co_return;
        }
        co_await engine::WaitRealtime{retryDelay};
        // The waits run 1, 2, 4, 8, 16, 32 and then 60 seconds, as 64 is cut to the limit.
        retryDelay = std::min(retryDelay * 2, kLongestRetrySeconds);
    }
}

void NetworkTime::OnCountDown() {
    if (const auto& hook = Current().countDownHook) hook();
}

void NetworkTime::SaveTime() {
    int now = StoredTime::FromSeconds(Now());
    // Compared before the write below, which replaces the earlier day with today's.
    if (CommonFunction::TimestampToDay(ServerTimeBefore()) < CommonFunction::TimestampToDay(now))
        MyDebug::LogYellow(kDayChangedLog);
    LocalData::Set(LocalKeyTable::ServerTimeBefore, now);
    KeepWeekMark(now);
}

void NetworkTime::Start() {
    // Without the mark the saved time is ignored and the pair keeps its current values.
    if (isServerTimeBefore()) {
        GameTime = RealNow();
        TimeStart = ServerTimeBefore();
    }
    if (!ServerBaseUrl().empty()) StartCoroutine(getSTime());
    DelayFunction::Owner owner(gameObject());
    DelayFunction::Static_RunFunctionLoop(DelayFunction::VoidDelegate::bind<&NetworkTime::OnCountDown>(this),
                                          owner, kCountDownPeriod, 0);
    DelayFunction::Static_RunFunctionLoop(DelayFunction::VoidDelegate::bind<&NetworkTime::SaveTime>(this),
                                          owner, kSavePeriod, 0);
}

}  // namespace zumzum
