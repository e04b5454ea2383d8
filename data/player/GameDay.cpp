#include "data/player/GameDay.h"

#include "data/player/LocalData.h"
#include "data/player/NetworkTime.h"
#include "data/player/StoredTime.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum {
namespace {
constexpr int64_t kUtc8Offset = 28800;

// The UTC+8 day number of the time 8 hours earlier: the day that turns at 08:00 in UTC+8.
int ShiftedDay(int64_t seconds) {
    return Commonfun::TimestampToDay(StoredTime::FromSeconds(seconds - kUtc8Offset));
}
}  // namespace

int GameDay::Of(int64_t now, int launchTime) {
    return ShiftedDay(now) - ShiftedDay(launchTime) + 1;
}

int GameDay::Today() {
    return Of(NetworkTime::Now(), LocalData::LaunchTime());
}

}  // namespace zumzum
