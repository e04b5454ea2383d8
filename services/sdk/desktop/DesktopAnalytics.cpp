/*
 * Accepts the analytics calls and checks only their shape: the two numbers given to Taking are the
 * leading texts and the Java objects after them. A call of another shape throws as a missing Java
 * overload would, so a wrong bridge call shows up on desktop.
 */
#include "services/sdk/desktop/DesktopAnalytics.h"

#include "services/sdk/ThinkingAnalyticsSDK.h"
#include "services/sdk/desktop/DesktopStandIn.h"

namespace zumzum {
DesktopAnalytics::DesktopAnalytics() : AndroidSingletonClass(ThinkingAnalyticsSDK::kClassName) {
    On("initialize", DesktopStandIn::Taking("initialize", 2, 0));
    On("identify", DesktopStandIn::Taking("identify", 1, 0));
    On("enableAutoTrack", DesktopStandIn::Taking("enableAutoTrack", 0, 0));
    On("track", DesktopStandIn::Taking("track", 1, 1));
    On("userSet", DesktopStandIn::Taking("userSet", 0, 1));
    On("userSetOnce", DesktopStandIn::Taking("userSetOnce", 0, 1));
    On("userAdd", DesktopStandIn::Taking("userAdd", 0, 1));
    On("setSuperProperties", DesktopStandIn::Taking("setSuperProperties", 0, 1));
    On("timeEvent", DesktopStandIn::Taking("timeEvent", 1, 0));
}

}  // namespace zumzum
