#include "foundation/core/SystemTime.h"

#include <cmath>
#include <limits>

#include "engine/time/Time.h"

namespace zumzum {
namespace {
// Truncates toward zero; out-of-range values (and NaN, as 0) are held at the int range, where a plain cast
// would be undefined.
int SaturatingInt(double value) {
    if (std::isnan(value)) return 0;
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(value < lo ? lo : (value > hi ? hi : value)));
}
}  // namespace

void SystemTime::SetTime(double value) {
    m_time = value;
    m_timestamp = SaturatingInt(value);
}

int SystemTime::TrueTime() {
    return SaturatingInt(static_cast<double>(m_timestamp) + std::trunc(engine::Time::realtimeSinceStartup()));
}

void SystemTime::Update() {
    m_time += engine::Time::unscaledDeltaTime();
}

}  // namespace zumzum
