#pragma once
// The device's wall clock and local time zone. This is the one place that reads them; tests and headless runs
// replace both, so nothing depends on the machine's clock or zone.
#include <cstdint>
#include <functional>

namespace zumzum {

class DeviceClock {
  public:
    /// Where the clock and the zone come from; an empty member falls back to the system's own.
    struct Source {
        /// Seconds since 1970-01-01 00:00 UTC, with the fraction.
        std::function<double()> utcNow;
        /// Seconds east of UTC that the local zone is at the given UTC instant (epoch seconds).
        std::function<int(int64_t)> utcOffsetAt;
    };

    /// Replaces the source; a default-constructed one restores the system's clock and zone.
    static void SetSource(Source source);
    /// Now, in seconds since 1970-01-01 00:00 UTC.
    static double UtcNowSeconds();
    /// The local zone's offset from UTC, in seconds, at the given epoch second.
    static int UtcOffsetSeconds(int64_t utcSeconds);
};

}  // namespace zumzum
