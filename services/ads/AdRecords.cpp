/*
 * Builds the ad events on the shared LogEvent instance, where Track names a record, Add fills it
 * and a send call passes it on.
 */
#include "services/ads/AdRecords.h"

#include "data/player/Data.h"
#include "services/analytics/LogEvent.h"

namespace zumzum {
void AdRecords::Economy(std::string_view name) {
    const Data& data = *Data::Instance();
    LogEvent& builder = LogEvent::I().Track(name);
    builder.Add("adType", ToString(data.m_adType))
        .Add("reason", ToString(data.m_reason))
        .Add("isNew", data.isNewUsed())
        .Add("Level_ID", data.LevelIndex());
    builder.Send(true);
    // Reads the builder's fields after Send, so it relies on Send leaving them in place.
    LogEvent::DebugLog(name, builder.Fields());
}

void AdRecords::Click(REWARD_PLACE place) {
    LogEvent& builder = LogEvent::I();
    builder._reward_place = place;
    builder.Track("Ads_Click").Ads_CommonAttr(place).Send(false);
}

void AdRecords::Return(REWARD_PLACE place) {
    LogEvent::I().Track("Ads_Return").Add("AdsContent", "AF").Ads_CommonAttr(place).Send(false);
    // A user-property operation carries no event name, hence the empty text.
    LogEvent::I().Track("").Add("AdsNum", 1).UserAdd();
}

}  // namespace zumzum
