#pragma once
// The analytics record builder: Track starts a record on one shared field list, Add fills it, Send or a
// user-property call hands it to the sink. Main thread only; build and send one record before the next Track.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "services/analytics/AnalyticsSink.h"
#include "services/analytics/AnalyticsValue.h"
#include "services/analytics/REWARD_PLACE.h"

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
    /// Sends the record to attribution only.
    void SendAF();
    /// Send the fields as user properties; the fields stay until the next Track.
    void UserSet();
    void UserSetOnce();
    void UserAdd();
    /// Properties the analytics service adds to every later event.
    void SetSuperProperties(const AnalyticsFields& superProperties);
    /// Starts timing the event named key.
    void TimeEvent(std::string_view key);

    /// Adds "OpenUI" = "Unknown".
    LogEvent& CurrentUI();
    /// Adds "AdsType" = the placement (its member name, or the text as given), then CurrentUI().
    LogEvent& Ads_CommonAttr(REWARD_PLACE placement);
    LogEvent& Ads_CommonAttr(std::string_view placement);

    /// Milestone attribution: "af_" + key with {key: value} to attribution and the social event "fb_" + key;
    /// when value is one of `milestones` also "af_{key}_{value}" and, unless `skipSocial` says so for the
    /// text "fb_{key}_{value}", the social event of that name.
    void TrackArrayAF(std::string_view key, int value, std::span<const int> milestones,
                      const std::function<bool(const std::string&)>& skipSocial = {});
    /// The milestone families "AdRewardAD" (after each rewarded impression), "InsertionADs" and "Level";
    /// the first two count 1 at each call.
    void AF_AdRewardAD();
    void AF_InsertionADs();
    void AF_Level(int value);
    static constexpr int _AF_AdRewardAD[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                             13, 14, 15, 16, 17, 18, 19, 20, 25, 40, 80};
    static constexpr int _AF_InsertionADs[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,  14,
                                               15, 16, 17, 18, 19, 20, 25, 30, 35, 40, 50, 80, 100, 150};
    static constexpr int _AF_Level[] = {1,   2,   3,   4,   5,    6,    7,    8,    9,   10,  11,  12,
                                        13,  14,  15,  16,  17,   18,   19,   20,   25,  30,  35,  40,
                                        45,  50,  60,  70,  80,   90,   100,  130,  150, 180, 200, 250,
                                        300, 400, 500, 800, 1000, 1200, 1500, 1800, 2100};

    /// The placement of the last rewarded-ad click and of the last interstitial.
    REWARD_PLACE _reward_place = REWARD_PLACE::None;
    INTER_PLACE _inter_place = INTER_PLACE::AdInterstitial;
    /// Keeps the interstitial placement; sends nothing.
    void Ads_Interstitial_Click(INTER_PLACE placement) { _inter_place = placement; }

    /// The record being built.
    const std::string& EventName() const { return _keySend; }
    const AnalyticsFields& Fields() const { return _keyValuePairs; }

    /// One developer line of a record (title, then every field in order), shown only while MyDebug logs.
    static void DebugLog(std::string_view tatle, const AnalyticsFields& pairs);

    /// "Level_Start": Level_ID, LevelType ("New" when isNewLevel, else "Continue " with its trailing blank,
    /// as the peers reading it expect), WinStreak, Level_num, isNew.
    void Level_Start(int levelID, bool isNewLevel, int layerCount, int winStreak, bool isNew);
    /// "Ads_Suc" of an impression (analytics and attribution): AdsType (its placement), OpenUI, adNetwork,
    /// precision, value (the revenue in micro units / 1000000), currency; then the "AdRewardAD" milestones.
    void Ads_Suc(std::string_view placement, std::string_view mediation, std::string_view precision,
                 float valueMicros, std::string_view currency);
    static constexpr double MicroUnit2Unit = 1000000.0;

    // Records without a raiser in this build; each is built and sent as named when called.
    /// "af_First_Login" {"First_Login": ""} to attribution, then the social event "fb_First_Login".
    void AF_FirstLogin();
    /// "Activity_Victories_Victory" / "Activity_Victories_Fail": VictoryNum, VictoryMaxNum.
    void Activity_Victories_Victory(int victoryNum, int victoryMaxNum);
    void Activity_Victories_Fail(int victoryNum, int victoryMaxNum);
    /// "NoAds_Open": Type.
    void Ads_NoAdsOpen(std::string_view type);
    /// "LevelBox_Reward": RewardType, BoxLevel, TaskItem; "ModelBox_Reward": RewardType, BoxModel, TaskItem.
    void LevelBox_Reward(std::string_view rewardType, int boxLevel, std::string_view taskItem);
    void ModelBox_Reward(std::string_view rewardType, int boxModel, std::string_view taskItem);
    /// "Deduct_Energy": Remaining_energy.
    void Deduct_Energy(int remainingEnergy);
    /// "NoAds_Banner_Buy" without properties.
    void NoAds_Banner_Buy();
    /// "Facebook_Share_Click", "Facebook_Share_Jump", "Facebook_Share_Reward": Type.
    void Facebook_Share_Click(std::string_view type);
    void Facebook_Share_Jump(std::string_view type);
    void Facebook_Share_Reward(std::string_view type);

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
    void SendSocial(const std::string& eventName);
    /// A record of one field to analytics only.
    template <class V>
    void SendOne(std::string_view name, std::string_view key, V value) {
        Track(name).Add(key, value).Send(false);
    }
    /// A record of Level_ID, Level_num and IsNew under that name.
    void SendStageMoment(std::string_view name, int levelID, int layerCount, bool isNew);

    std::string _keySend;
    AnalyticsFields _keyValuePairs;
    std::unique_ptr<AnalyticsSink> sink_;
};

}  // namespace zumzum
