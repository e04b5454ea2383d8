/*
 * Answers clock and zone queries from a replaceable pair of functions held in one static Source,
 * with a separate fallback to the system for each. SetSource swaps both at once, so a source that
 * gives only utcNow keeps the system's zone.
 */
#include "foundation/utils/DeviceClock.h"

#include <chrono>
#include <ctime>

namespace zumzum {
namespace {
DeviceClock::Source& CurrentSource() {
    static DeviceClock::Source source;
    return source;
}

double SystemUtcNow() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int SystemUtcOffset(int64_t utcSeconds) {
    std::time_t instant = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    // An instant the system cannot convert counts as UTC.
    if (localtime_r(&instant, &local) == nullptr) return 0;
    return static_cast<int>(local.tm_gmtoff);
}
}  // namespace

void DeviceClock::SetSource(Source source) {
    CurrentSource() = std::move(source);
}

double DeviceClock::UtcNowSeconds() {
    const auto& now = CurrentSource().utcNow;
    return now ? now() : SystemUtcNow();
}

int DeviceClock::UtcOffsetSeconds(int64_t utcSeconds) {
    const auto& offset = CurrentSource().utcOffsetAt;
    return offset ? offset(utcSeconds) : SystemUtcOffset(utcSeconds);
}

}  // namespace zumzum
