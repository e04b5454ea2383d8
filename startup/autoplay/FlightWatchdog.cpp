/*
 * Adds up frame time while balls are out, and starts again from zero when the combo changes or the
 * patience runs out.
 */
#include "startup/autoplay/FlightWatchdog.h"

namespace zumzum {

void FlightWatchdog::Restart() {
    quiet_ = 0;
}

bool FlightWatchdog::Watch(float deltaSeconds, bool ballsOut, int comboCount) {
    if (comboCount != combo_) {
        combo_ = comboCount;
        quiet_ = 0;
    }
    // Without balls out the count is held, not cleared.
    if (!ballsOut) return false;
    quiet_ += deltaSeconds;
    if (quiet_ <= patience_) return false;
    Restart();
    return true;
}

}  // namespace zumzum
