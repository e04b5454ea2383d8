#pragma once
// The attribution bridge: the customer id, events with their values, and the conversion answers heard by
// the host object "AppsflyerSDK" and passed to the holder given at the start.
#include <functional>
#include <string>
#include <string_view>

#include "engine/android/AndroidMessageReceiver.h"
#include "engine/core/Ref.h"
#include "services/sdk/OBUtils.h"

namespace zumzum {

/// The conversion handlers; each is optional.
struct AppsflyerConvertionDelegate {
    using Handler = std::function<void(const std::string&)>;
    Handler OnConversionDataSuccess, OnConversionDataFail, OnAppOpenAttribution, OnAppOpenAttributionFailure;
};

class AppsflyerSDK final : public engine::AndroidMessageReceiver {
  public:
    static constexpr const char* kClassName = "com.ostrabel.sdk.appsflyer.AppsflyerSDK";
    static constexpr const char* kHostName = "AppsflyerSDK";

    static inline engine::Ref<AppsflyerSDK> _instance;

    /// Keeps the holder; with "AppsflyerSetting" loaded, creates the host object, sets the device id as the
    /// customer id, then "initialize"(AppKey). False (the settings error told, no call) without the settings.
    static bool Initialize(AppsflyerConvertionDelegate convertionDelegate);
    static void SetCustomerUserId(std::string_view id);
    static void SendEvent(std::string_view eventName, const SdkProperties& eventValues);

    /// The four conversion answers, each to the holder's handler of the same name when set.
    bool ReceiveMessage(std::string_view method, const std::string& text) override;
};

}  // namespace zumzum
