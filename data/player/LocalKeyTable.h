#pragma once
// The player's persisted format: every key stored through LocalData, with its kind and the value a missing
// key reads as. A build that keeps these keys, kinds and defaults keeps a player's progress.
#include <string>
#include <string_view>

#include "data/player/LocalEntry.h"
#include "data/player/LocalKey.h"

namespace zumzum {

class LocalKeyTable {
  public:
    // The typed player properties: "LocalKey" + property name.
    static inline const LocalEntry<bool> is8080{"LocalKeyis8080", true};
    static inline const LocalEntry<int> Gold{"LocalKeyGold", 300};
    static inline const LocalEntry<int> Diamond{"LocalKeyDiamond", 0};
    static inline const LocalEntry<int> lv{"LocalKeylv", 1};
    static inline const LocalEntry<int> power{"LocalKeypower", 30};
    static inline const LocalEntry<int> lvProgress{"LocalKeylvProgress", 0};
    static inline const LocalEntry<bool> isMusic{"LocalKeyisMusic", true};
    static inline const LocalEntry<bool> IsSound{"LocalKeyIsSound", true};
    static inline const LocalEntry<int> Language{"LocalKeyLanguage", 0};
    static inline const LocalEntry<std::string> EquipList{"LocalKeyEquipList", "{{101000001 = 1}}"};
    static inline const LocalEntry<int> Equip1{"LocalKeyEquip1", 0};
    static inline const LocalEntry<int> Equip2{"LocalKeyEquip2", 0};
    static inline const LocalEntry<int> Equip3{"LocalKeyEquip3", 0};
    static inline const LocalEntry<int> Equip4{"LocalKeyEquip4", 0};
    static inline const LocalEntry<int> Equip5{"LocalKeyEquip5", 0};
    static inline const LocalEntry<int> Equip6{"LocalKeyEquip6", 0};
    static inline const LocalEntry<int> Scroll1{"LocalKeyScroll1", 0};
    static inline const LocalEntry<int> Scroll2{"LocalKeyScroll2", 0};
    static inline const LocalEntry<int> Scroll3{"LocalKeyScroll3", 0};
    static inline const LocalEntry<int> Scroll4{"LocalKeyScroll4", 0};
    static inline const LocalEntry<int> Scroll5{"LocalKeyScroll5", 0};
    static inline const LocalEntry<int> Scroll6{"LocalKeyScroll6", 0};
    static inline const LocalEntry<int> powerTime{"LocalKeypowerTime", 0};
    static inline const LocalEntry<int> Talent{"LocalKeyTalent", 0};
    static inline const LocalEntry<int> TalentR{"LocalKeyTalentR", 0};
    static inline const LocalEntry<int> Stone{"LocalKeyStone", 0};
    static inline const LocalEntry<int> BoxIndex{"LocalKeyBoxIndex", 0};
    static inline const LocalEntry<int> LevelIndex{"LocalKeyLevelIndex", 1};
    static inline const LocalEntry<bool> isShopState{"LocalKeyisShopState", false};
    static inline const LocalEntry<bool> isfreePower{"LocalKeyisfreePower", false};
    static inline const LocalEntry<int> GuideIndex{"LocalKeyGuideIndex", -1};
    static inline const LocalEntry<bool> FirstBegin{"LocalKeyFirstBegin", true};
    static inline const LocalEntry<int> LaunchTime{"LocalKeyLaunchTime", 0};
    static inline const LocalEntry<int> WinStreak{"LocalKeyWinStreak", 0};
    static inline const LocalEntry<bool> DayFirstBegin{"LocalKeyDayFirstBegin", true};
    static inline const LocalEntry<bool> isLaucherEntryLevel{"LocalKeyisLaucherEntryLevel", true};
    static inline const LocalEntry<int> OpenNum{"LocalKeyOpenNum", 0};
    static inline const LocalEntry<int> PlayDays{"LocalKeyPlayDays", 0};
    static inline const LocalEntry<int> AdsNum{"LocalKeyAdsNum", 0};
    static inline const LocalEntry<bool> isEquipAni{"LocalKeyisEquipAni", false};
    static inline const LocalEntry<bool> isTalentAni{"LocalKeyisTalentAni", false};

    // Composed keys: a prefix followed directly by the decimal digits of the number.
    /// Deepest layer reached in a stage.
    static LocalEntry<int> LevelLayer(int stage);
    /// The first start of that game day has not been counted yet.
    static LocalEntry<bool> DayFirstBeginOfDay(int gameDay);
    /// The chapter box has been collected.
    static LocalEntry<bool> BoxInfoOwner(int boxId);
    /// Daily-task progress count.
    static LocalEntry<int> completeTask(int taskId);
    /// Daily-task reward taken.
    static LocalEntry<bool> TaskGot(int taskId);
    static inline const LocalEntry<bool> IsFristSelectSkill{"IsFristSelectSkill", true};

    // The server clock.
    static inline const LocalEntry<bool> isServerTimeBefore{std::string(LocalKey::isServerTimeBefore), false};
    static inline const LocalEntry<int> ServerTimeBefore{std::string(LocalKey::ServerTimeBefore), 0};
    static inline const LocalEntry<int> LastWeekClearTime{std::string(LocalKey::LastWeekClearTime), 0};

    // Hot update: the stored packs. Pack ids come from the server; their owner checks them before use.
    static inline const LocalEntry<std::string> HotUpdateFlagBuildingTime{"HotUpdateFlagBuildingTime", ""};
    static inline const LocalEntry<std::string> HotUpdateFlagCrateonIds{"HotUpdateFlagCrateonIds", ""};
    static LocalEntry<std::string> HotUpdateFlagbaseInfo(std::string_view packId);
    static LocalEntry<std::string> HotUpdateFlagmd5(std::string_view packId);
    static LocalEntry<int> HotUpdateFlagversion(std::string_view packId);

    // Online-service values.
    static inline const LocalEntry<std::string> byinviteCode{"byinviteCode", ""};
    static inline const LocalEntry<std::string> openId{"openId", ""};
    static inline const LocalEntry<std::string> openName{"openName", ""};
    static inline const LocalEntry<std::string> headImage{"headImage", ""};
    static inline const LocalEntry<std::string> inviteCode{"inviteCode", ""};
    static inline const LocalEntry<int> serUserWithID{"serUserWithID", 0};
    static inline const LocalEntry<int> inviteCount{"inviteCount", 0};
    static inline const LocalEntry<int> onHourDayTimes{std::string(LocalKey::onHourDayTimes), 0};
    static inline const LocalEntry<int> everydayLuckTimes{std::string(LocalKey::everydayLuckTimes), 0};
    static inline const LocalEntry<int> everydayLuckVideoTimes{std::string(LocalKey::everydayLuckVideoTimes),
                                                               0};
};

}  // namespace zumzum
