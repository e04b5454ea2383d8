/*
 * Reads the device clock as shifted local time and checks for a stored login id.
 */
#include "foundation/utils/Tool.h"

#include <cmath>

#include "foundation/core/PlayerStore.h"
#include "foundation/utils/DeviceClock.h"

namespace zumzum {
namespace {
constexpr int64_t kUtc8Offset = 28800;
}  // namespace

int64_t Tool::getSystemTime() const {
    double now = DeviceClock::UtcNowSeconds();
    double local = now + DeviceClock::UtcOffsetSeconds(static_cast<int64_t>(std::floor(now)));
    // On a device at UTC+8 the two offsets cancel, leaving plain UTC seconds; at UTC+0 the result
    // is 28800 lower.
    return static_cast<int64_t>(local) - kUtc8Offset;
}

bool Tool::checkWechatLogin() const {
    return PlayerStore::Current().openId().empty();
}

}  // namespace zumzum
