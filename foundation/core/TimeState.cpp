/*
 * Keeps an absolute end time, so a repeated SetTime restarts the wait instead of adding to it.
 */
#include "foundation/core/TimeState.h"

#include "engine/time/Time.h"

namespace zumzum {

void TimeState::SetTime(float duration) {
    endTime = engine::Time::time() + duration;
}

bool TimeState::IsCan() const {
    return engine::Time::time() >= endTime;
}

}  // namespace zumzum
