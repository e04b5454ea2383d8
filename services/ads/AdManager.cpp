#include "services/ads/AdManager.h"

#include <string>

#include "engine/core/Log.h"

namespace zumzum {

AdManager& AdManager::I() {
    static AdManager manager;
    return manager;
}

bool AdManager::bRewardedVideoOk() const {
    return AdsBridge::Current().IsReadyRewardAd();
}

void AdManager::ShowRewardedVideo(AdsBridge::CloseHandler endcall, REWARD_PLACE placement) {
    Trace("ShowRewardedVideo");
    if (!bRewardedVideoOk()) return;
    AdsBridge::Current().ShowRewardAds(std::move(endcall), ToString(placement));
}

void AdManager::Trace(std::string_view operation) {
    engine::Log::Info("<color=yellow>============> SdkAdManager: " + std::string(operation) + "</color>");
}

}  // namespace zumzum
