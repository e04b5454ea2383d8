#pragma once
// The analytics record builder: Track starts a record on one shared field list, Add fills it, Send or a
// user-property call hands it to the sink. Main thread only; build and send one record before the next Track.
#include <memory>
#include <string>
#include <string_view>

#include "services/analytics/AnalyticsSink.h"
#include "services/analytics/AnalyticsValue.h"

namespace zumzum {

class LogEvent {
  public:
    LogEvent(const LogEvent&) = delete;
    LogEvent& operator=(const LogEvent&) = delete;

    /// The one builder, created on first use.
    static LogEvent& I();

    /// Replaces where records go; null drops them. The builder owns the sink.
    void SetSink(std::unique_ptr<AnalyticsSink> sink);

    /// Empties the fields and names the record; "" starts a user-property record.
    LogEvent& Track(std::string_view key);
    /// Sets one field; a later value for the same key replaces it in its first place.
    LogEvent& Add(std::string_view key, std::string_view value);
    LogEvent& Add(std::string_view key, const char* value);
    LogEvent& Add(std::string_view key, int value);
    LogEvent& Add(std::string_view key, bool value);
    LogEvent& Add(std::string_view key, float value);
    LogEvent& Add(std::string_view key, double value);

    /// Sends the record as an analytics event, and to attribution as well when b_apps_flyer_analytics.
    void Send(bool b_apps_flyer_analytics);
    /// Send the fields as user properties; the fields stay until the next Track.
    void UserSet();
    void UserSetOnce();
    void UserAdd();

    /// The record being built.
    const std::string& EventName() const { return _keySend; }
    const AnalyticsFields& Fields() const { return _keyValuePairs; }

    /// One developer line of a record (title, then every field in order), shown only while MyDebug logs.
    static void DebugLog(std::string_view tatle, const AnalyticsFields& pairs);

    // The stage's end, sent by the result panel (analytics and attribution, then the developer line). The
    // win streak and the first-day flag are the caller's: this layer does not read the player data.
    /// "Level_Victory": Level_ID, duration, Level_num, WinStreak (this win included), ModelNum,
    /// ModelResidual = 0, IsNew.
    void Level_Victory(int levelID, int duration, int layerCount, int modelNum, int winStreak, bool isNew);
    /// "Level_Fail": Level_ID, WinStreak (before its reset), ModelNum, ModelResidual, Level_num, IsNew.
    void Level_Fail(int levelID, int ModelNum, int ModelResidual, int layerCount, int winStreak, bool isNew);
    /// "Level_Quit": Level_ID, duration, Level_num, WinStreak, IsNew (leaving through the quit dialog).
    void Level_Quit(int levelID, int duration, int layerCount, int winStreak, bool isNew);
    /// "Level_Revive", "Game_Pause": Level_ID, Level_num, IsNew.
    void Level_Revive(int levelID, int layerCount, bool isNew);
    void Game_Pause(int levelID, int layerCount, bool isNew);
    /// "Game_Pause_Close": Type (how the pause closed), Level_ID, Level_num, IsNew.
    void Game_Pause_Close(const std::string& closeType, int levelID, int layerCount, bool isNew);

  private:
    LogEvent() = default;
    LogEvent& Put(std::string_view key, AnalyticsValue value);
    void SendUser(UserPropertyOp op);
    /// A record of Level_ID, Level_num and IsNew under that name.
    void SendStageMoment(std::string_view name, int levelID, int layerCount, bool isNew);

    std::string _keySend;
    AnalyticsFields _keyValuePairs;
    std::unique_ptr<AnalyticsSink> sink_;
};

}  // namespace zumzum
