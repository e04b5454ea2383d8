/*
 * Logs a warning with the placement and lets the close handler go without running it.
 */
#include "services/ads/DesktopAdsBridge.h"

#include <string>

#include "engine/core/Log.h"

namespace zumzum {

void DesktopAdsBridge::ShowRewardAds(CloseHandler, std::string_view placement) {
    engine::Log::Warning("ads: no ads SDK in this build; nothing shown at " + std::string(placement));
}

}  // namespace zumzum
