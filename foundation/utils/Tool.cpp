#include "foundation/utils/Tool.h"

#include <cmath>

#include "data/player/LocalData.h"
#include "data/player/LocalKeyTable.h"
#include "foundation/utils/DeviceClock.h"

namespace zumzum {
namespace {
constexpr int64_t kUtc8Offset = 28800;
}  // namespace

int64_t Tool::getSystemTime() const {
    double now = DeviceClock::UtcNowSeconds();
    double local = now + DeviceClock::UtcOffsetSeconds(static_cast<int64_t>(std::floor(now)));
    return static_cast<int64_t>(local) - kUtc8Offset;
}

// The login id is the online-service settings' stored value; its key is in the player's key table.
bool Tool::checkWechatLogin() const {
    return LocalData::Get(LocalKeyTable::openId).empty();
}

}  // namespace zumzum
