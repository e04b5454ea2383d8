// LogEvent: the records of a stage's end.
#include "services/analytics/LogEvent.h"

namespace zumzum {

void LogEvent::Level_Victory(int levelID, int duration, int layerCount, int modelNum, int winStreak,
                             bool isNew) {
    Track("Level_Victory")
        .Add("Level_ID", levelID)
        .Add("duration", duration)
        .Add("Level_num", layerCount)
        .Add("WinStreak", winStreak)
        .Add("ModelNum", modelNum)
        .Add("ModelResidual", 0)
        .Add("IsNew", isNew)
        .Send(true);
    DebugLog(_keySend, _keyValuePairs);
}

void LogEvent::Level_Fail(int levelID, int ModelNum, int ModelResidual, int layerCount, int winStreak,
                          bool isNew) {
    Track("Level_Fail")
        .Add("Level_ID", levelID)
        .Add("WinStreak", winStreak)
        .Add("ModelNum", ModelNum)
        .Add("ModelResidual", ModelResidual)
        .Add("Level_num", layerCount)
        .Add("IsNew", isNew)
        .Send(true);
    DebugLog(_keySend, _keyValuePairs);
}

}  // namespace zumzum
