#pragma once
// The game's clock in epoch seconds. It asks the game server once per run and carries the answer on with
// the engine's real time; until an answer comes it continues from the time an earlier run saved, or counts
// from the process start when none did. Its one-second tick drives the player data and every 3 s it saves
// the time it last saw. The ticks count scaled time; Now does not depend on the time scale. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/net/HttpRequest.h"
#include "engine/time/Routine.h"

namespace zumzum {

class NetworkTime : public engine::Behaviour {
  public:
    /// A server time arrived in this run, or the developer shifted the clock.
    static inline bool isServerTime = false;
    /// Epoch seconds valid at the real time GameTime.
    static inline int64_t TimeStart = 0;
    /// Real seconds since the process started at which TimeStart was taken.
    static inline double GameTime = 0;

    /// The game server's base address, set at start-up; empty (the default) sends no request.
    static void SetServerBaseUrl(std::string_view url);
    static const std::string& ServerBaseUrl();
    /// What the one-second tick calls (the player data's countdown); empty calls nothing.
    static void SetCountDownHook(std::function<void()> hook);
    /// The clock as a new process finds it: no time yet and nothing heard from the server.
    static void ResetClock();

    /// The current time in epoch seconds.
    static int64_t Now();
    /// Seconds since 00:00 in UTC+8, 0 to 86399.
    static int64_t DayNow();
    /// Now rounded down to a whole UTC day, plus 57600.
    static int64_t Zore();
    /// Developer shift of Now by `second` seconds; marks the clock as server time for this and later runs.
    static void SetTestTime(int second);

    /// A server time was received in some run (stored).
    static bool isServerTimeBefore();
    /// Now as last saved, epoch seconds (stored).
    static int ServerTimeBefore();
    /// The weekly mark, epoch seconds; 0 before the first save (stored).
    static int LastWeekClearTime();

    /// The time request: base address + "/getTime", a JSON content type and a 2 s time-out.
    static engine::HttpRequest TimeRequest();

    /// Asks the server until it accepts an answer; after a failure it waits 1 s of real time, doubling
    /// up to 60 s. An answer counts only as whole epoch seconds the store can hold, from 2020 on.
    engine::Routine getSTime();
    /// The one-second tick: the player data's countdown.
    void OnCountDown();
    /// The three-second tick: saves Now and keeps the weekly mark.
    void SaveTime();

  protected:
    /// Continues from the saved time when there is one, sends the request and starts both ticks.
    void Start() override;
};

}  // namespace zumzum
