/*
 * Runs the game's ad requests through AdManager and places analytics records around them. A
 * rewarded request records its click first; then either the close handler or the refusal branch
 * answers the caller. An interstitial records its click and leaves the refusal answer to
 * AdManager.
 */
#include "services/ads/Global.h"

#include "data/player/Data.h"
#include "engine/core/Log.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdRecords.h"
#include "services/analytics/LogEvent.h"

namespace zumzum {

void Global::ShowRewardedVideo(RewardCallback callback, REWARD_PLACE place) {
    Data& data = *Data::Instance();
    data.m_adType = AdType::Reward;
    AdRecords::Economy("Ads_Click");
    AdRecords::Click(place);
    // The lambda copies callback instead of moving it, because the refusal branch below still has
    // to call it.
    const bool shown = AdManager::I().ShowRewardedVideo(
        [callback, place](const std::string& result) {
            if (result == kSucc) {
                AdRecords::Return(place);
                Data& closing = *Data::Instance();
                closing.SetAdsNum(closing.AdsNum() + 1);
            }
            // Sent for any close status, not just "succ", and before callback, so the record shows
            // the ad type and reason as they stood before callback could change them.
            AdRecords::Economy("Ads_Suc");
            if (callback) callback(result);
        },
        place);
    if (shown) return;
    // Here callback runs first, so "Ads_Fail" reads the player data as callback leaves it.
    if (callback) callback(std::string(kFail));
    AdRecords::Economy("Ads_Fail");
}

void Global::ShowInterstitial(RewardCallback callback, INTER_PLACE place) {
    LogEvent::I().Ads_Interstitial_Click(place);
    AdManager::I().ShowInterstitial(
        [callback = std::move(callback)](const std::string& result) {
            engine::Log::Info("ShowInterstitial info:" + result);
            if (callback) callback(result);
        },
        place);
}

void Global::ShowLvInterstitial(RewardCallback callback) {
    ShowInterstitial(std::move(callback), INTER_PLACE::AdInterstitial);
}

void Global::ShowPauseInterstitial(RewardCallback callback) {
    ShowInterstitial(std::move(callback), INTER_PLACE::AdInterstitial);
}

void Global::ShowNextInterstitial(RewardCallback callback) {
    ShowInterstitial(std::move(callback), INTER_PLACE::AdInterstitial);
}

void Global::ShowInGameInterstitial(RewardCallback callback) {
    ShowInterstitial(std::move(callback), INTER_PLACE::AdGameInterstitial);
}

void Global::ShowBanner() {
    AdManager::I().ShowBanner();
}

void Global::HideBanner() {
    AdManager::I().HideBanner();
}

}  // namespace zumzum
