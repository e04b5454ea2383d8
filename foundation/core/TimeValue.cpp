/*
 * Stamps the stored value with the unscaled clock and checks its age on each read.
 */
#include "foundation/core/TimeValue.h"

#include "engine/time/Time.h"

namespace zumzum {
namespace {
constexpr float kHoldSeconds = 3;
constexpr double kStaleValue = 100;
}  // namespace

double TimeValue::GPSAcc() {
    // Set at 10.0, the value reads back until just before 13.0.
    return engine::Time::unscaledTime() < _GPSAccTiming + kHoldSeconds ? _GPSAcc : kStaleValue;
}

void TimeValue::SetGPSAcc(double value) {
    _GPSAcc = value;
    _GPSAccTiming = engine::Time::unscaledTime();
}

}  // namespace zumzum
