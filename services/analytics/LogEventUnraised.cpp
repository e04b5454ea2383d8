// LogEvent: records that are defined but that nothing in this build raises.
#include "services/analytics/LogEvent.h"

namespace zumzum {

// Uses SendAF, so the analytics service gets nothing from this call. The social event is a
// separate call because it carries a name only, without fields.
void LogEvent::AF_FirstLogin() {
    Track("af_First_Login").Add("First_Login", "").SendAF();
    SendSocial("fb_First_Login");
}

// Send(false) keeps the record out of attribution, and no developer line is written.
void LogEvent::Activity_Victories_Victory(int victoryNum, int victoryMaxNum) {
    Track("Activity_Victories_Victory")
        .Add("VictoryNum", victoryNum)
        .Add("VictoryMaxNum", victoryMaxNum)
        .Send(false);
}

void LogEvent::Activity_Victories_Fail(int victoryNum, int victoryMaxNum) {
    Track("Activity_Victories_Fail")
        .Add("VictoryNum", victoryNum)
        .Add("VictoryMaxNum", victoryMaxNum)
        .Send(false);
}

// SendOne does the whole Track, Add and Send, with the type of the value choosing the Add
// overload: text here, int in Deduct_Energy.
void LogEvent::Ads_NoAdsOpen(std::string_view type) {
    SendOne("NoAds_Open", "Type", type);
}

// Replaces the shared record like any Track call, so it must not be called between another
// record's Track and its Send.
void LogEvent::LevelBox_Reward(std::string_view rewardType, int boxLevel, std::string_view taskItem) {
    Track("LevelBox_Reward")
        .Add("RewardType", rewardType)
        .Add("BoxLevel", boxLevel)
        .Add("TaskItem", taskItem)
        .Send(false);
}

void LogEvent::ModelBox_Reward(std::string_view rewardType, int boxModel, std::string_view taskItem) {
    Track("ModelBox_Reward")
        .Add("RewardType", rewardType)
        .Add("BoxModel", boxModel)
        .Add("TaskItem", taskItem)
        .Send(false);
}

void LogEvent::Deduct_Energy(int remainingEnergy) {
    SendOne("Deduct_Energy", "Remaining_energy", remainingEnergy);
}

// Track has just emptied the field list, so the event goes out with its name alone and no
// leftovers from the previous record.
void LogEvent::NoAds_Banner_Buy() {
    Track("NoAds_Banner_Buy").Send(false);
}

void LogEvent::Facebook_Share_Click(std::string_view type) {
    SendOne("Facebook_Share_Click", "Type", type);
}

void LogEvent::Facebook_Share_Jump(std::string_view type) {
    SendOne("Facebook_Share_Jump", "Type", type);
}

void LogEvent::Facebook_Share_Reward(std::string_view type) {
    SendOne("Facebook_Share_Reward", "Type", type);
}

}  // namespace zumzum
