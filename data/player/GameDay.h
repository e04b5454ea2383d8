#pragma once
// The game day: days counted from the first server time ever received, the first being day 1. It turns
// at 00:00 UTC, which is 08:00 in UTC+8.
#include <cstdint>

namespace zumzum {

class GameDay {
  public:
    /// The game day at epoch second `now` for an install whose first server time was `launchTime`
    /// (0 while none came).
    static int Of(int64_t now, int launchTime);
    /// The game day on the server clock now.
    static int Today();
};

}  // namespace zumzum
