#pragma once
// Countdown and clock texts of durations in whole seconds.
#include <string>

#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

template <UtilFlavor F>
class DurationText {
  public:
    /// "HH:mm:ss", two digits at least each; "00:00:00" below 0; above one day only the rest of the last day
    /// counts, while exactly one day is "24:00:00".
    static std::string IntChooseTime(int x);
    /// "mm:ss" below one hour, else as IntChooseTime; "00:00" below 0.
    static std::string IntChooseTime2(int x);
    /// As IntChooseTime, with the whole days and "天" in front above one day.
    static std::string IntChooseTime3(int x);
    /// `target` minus the engine's unscaled time since start, in seconds.
    static float DeltaGameTime(float target);
    /// IntChooseTime of DeltaGameTime cut toward zero to whole seconds.
    static std::string DeltaGameTimeDes(float target);
};

extern template class DurationText<UtilFlavor::Commonfun>;
extern template class DurationText<UtilFlavor::CommonFunction>;

}  // namespace zumzum
