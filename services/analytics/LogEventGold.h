#pragma once
// Ready-made economy records of the player data: each is sent to analytics and attribution, then written as
// a developer line. Values are read from the registered EconomyReportSource at the time of the call.
#include <string_view>

#include "services/analytics/ButtonType.h"
#include "services/analytics/EconomyReportSource.h"

namespace zumzum {

class LogEventGold {
  public:
    LogEventGold() = delete;

    /// Where the records read player values; the source sets null before it goes away. Without a source a
    /// record is not sent and an error line is written.
    static void SetSource(const EconomyReportSource* source);

    /// "Coins_Get"/"Coins_Use": CoinNum (negative for a use), Type, isNew, Level_ID.
    static void Coins_Get(int count);
    static void Coins_Use(int count);
    /// "Diamond_Get"/"Diamond_Use": DiamondNum, Type, isNew, Level_ID.
    static void Diamond_Get(int count);
    static void Diamond_Use(int count);
    /// "Stone_Get"/"Stone_Use": StoneNum, Type, isNew, Level_ID.
    static void Stone_Get(int count);
    static void Stone_Use(int count);
    /// "Power_Get"/"Power_Use": Count, Type, Curr (energy at the call, before the change), isNew, Level_ID.
    static void Power_Get(int count);
    static void Power_Use(int count);
    /// "Deduct_Energy": Remaining (energy before the decrease), reason, isNew, Level_ID.
    static void Deduct_Energy();
    /// "Level_Set": Level (after the change), Time (server now as UTC+8 "yyyy-MM-dd HH:mm:ss"), Type.
    static void Level_Set();
    /// "Talent_Set"/"TalentR_Set": Index (after the change), Type.
    static void Talent_Set();
    static void TalentR_Set();
    /// "Item_Get"/"Item_Use": TtemType (the item id), Count, Type, isNew, Level_ID.
    static void Item_Get(std::string_view id, int count);
    static void Item_Use(std::string_view id, int count);
    /// "Home_Button_Click": type (the button), isNew, Level_ID.
    static void Home_Button_Click(ButtonType type);
    /// "LevelBox_Reward": des (the box's description), isNew, Level_ID.
    static void LevelBox_Reward(std::string_view des);
};

}  // namespace zumzum
