// LogEvent: the records of a stage: its start, its end, a quit, a revive and the pause.
#include "services/analytics/LogEvent.h"

namespace zumzum {

// The flag's key is spelled isNew here and IsNew in the other stage records, so a query over both
// has to name both spellings.
void LogEvent::Level_Start(int levelID, bool isNewLevel, int layerCount, int winStreak, bool isNew) {
    Track("Level_Start")
        .Add("Level_ID", levelID)
        .Add("LevelType", isNewLevel ? "New" : "Continue ")
        .Add("WinStreak", winStreak)
        .Add("Level_num", layerCount)
        .Add("isNew", isNew)
        .Send(true);
    // Must follow Track and come before the next one, as it reads the builder's current name and
    // fields; Send does not clear them.
    DebugLog(_keySend, _keyValuePairs);
}

// Five int parameters stand side by side, so a swapped pair still compiles. Level_Victory(12, 95,
// 3, 60, 4, false) gives Level_ID 12, duration 95, Level_num 3, WinStreak 4, ModelNum 60,
// ModelResidual 0 and IsNew false.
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

// The parameter order differs from Level_Victory: the model counts come before layerCount, and
// there is no duration.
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

void LogEvent::Level_Quit(int levelID, int duration, int layerCount, int winStreak, bool isNew) {
    Track("Level_Quit")
        .Add("Level_ID", levelID)
        .Add("duration", duration)
        .Add("Level_num", layerCount)
        .Add("WinStreak", winStreak)
        .Add("IsNew", isNew)
        .Send(true);
    DebugLog(_keySend, _keyValuePairs);
}

void LogEvent::Level_Revive(int levelID, int layerCount, bool isNew) {
    SendStageMoment("Level_Revive", levelID, layerCount, isNew);
}

void LogEvent::Game_Pause(int levelID, int layerCount, bool isNew) {
    SendStageMoment("Game_Pause", levelID, layerCount, isNew);
}

// Built by hand rather than through SendStageMoment because Type has to be added between Track and
// Send.
void LogEvent::Game_Pause_Close(const std::string& closeType, int levelID, int layerCount, bool isNew) {
    Track("Game_Pause_Close")
        .Add("Type", closeType)
        .Add("Level_ID", levelID)
        .Add("Level_num", layerCount)
        .Add("IsNew", isNew)
        .Send(true);
    DebugLog(_keySend, _keyValuePairs);
}

// Shared by Level_Revive and Game_Pause, so a field added here appears in both records.
void LogEvent::SendStageMoment(std::string_view name, int levelID, int layerCount, bool isNew) {
    Track(name).Add("Level_ID", levelID).Add("Level_num", layerCount).Add("IsNew", isNew).Send(true);
    DebugLog(_keySend, _keyValuePairs);
}

}  // namespace zumzum
