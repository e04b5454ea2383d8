#include "services/sdk/desktop/DesktopSdk.h"

#include "engine/android/AndroidRuntime.h"
#include "services/sdk/AdvertisingProxy.h"
#include "services/sdk/AppsflyerSDK.h"
#include "services/sdk/FacebookSDK.h"
#include "services/sdk/Orvane2Android.h"
#include "services/sdk/ThinkingAnalyticsSDK.h"
#include "services/sdk/desktop/DesktopAdvertising.h"
#include "services/sdk/desktop/DesktopAnalytics.h"
#include "services/sdk/desktop/DesktopAttribution.h"
#include "services/sdk/desktop/DesktopFramework.h"
#include "services/sdk/desktop/DesktopSocial.h"

namespace zumzum {

// The script need not outlive this call: the ads class takes its own copy and the attribution
// class copies the two texts it uses.
void DesktopSdk::Install(const DesktopSdkScript& script) {
    engine::AndroidRuntime& runtime = engine::AndroidRuntime::Main();
    // Shared ownership is required here, since the ads class takes a weak pointer to itself when
    // it shows an ad.
    runtime.RegisterClass(AdvertisingProxy::kClassName, std::make_shared<DesktopAdvertising>(script));
    runtime.RegisterClass(AppsflyerSDK::kClassName, std::make_shared<DesktopAttribution>(script));
    runtime.RegisterClass(FacebookSDK::kClassName, std::make_shared<DesktopSocial>());
    runtime.RegisterClass(ThinkingAnalyticsSDK::kClassName, std::make_shared<DesktopAnalytics>());
    runtime.RegisterClass(Orvane2Android::kClassName, std::make_shared<DesktopFramework>());
}

void DesktopSdk::LogCallsIn(const std::filesystem::path& folder) {
    engine::AndroidRuntime::Main().CallLog().SetFile(folder / engine::AndroidCallLog::kFileName);
}

}  // namespace zumzum
