#include "services/ads/Global.h"

#include "data/player/Data.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdRecords.h"

namespace zumzum {

void Global::ShowRewardedVideo(RewardCallback callback, REWARD_PLACE place) {
    Data& data = *Data::Instance();
    data.m_adType = AdType::Reward;
    AdRecords::Economy("Ads_Click");
    AdRecords::Click(place);
    if (!AdManager::I().bRewardedVideoOk()) {
        if (callback) callback(std::string(kFail));
        AdRecords::Economy("Ads_Fail");
        return;
    }
    AdManager::I().ShowRewardedVideo(
        [callback = std::move(callback), place](const std::string& result) {
            if (result == kSucc) AdRecords::Return(place);
            Data& closing = *Data::Instance();
            closing.SetAdsNum(closing.AdsNum() + 1);
            AdRecords::Economy("Ads_Suc");
            if (callback) callback(result);
        },
        place);
}

}  // namespace zumzum
