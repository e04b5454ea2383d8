#pragma once
// The start of the SDK bridges in their fixed order: the utility bridge with its consent handler, the
// analytics bridge, the attribution bridge with its conversion handler, the ads bridge on the Admob
// backend, the ad manager's listeners, then the social bridge. A bridge whose settings object is missing
// stays off (one error line) and the others still start.
#include <string>

namespace zumzum {

class SdkStart {
  public:
    SdkStart() = delete;

    /// The stored device id, made once per install (a random 128-bit hex text) and given to the SDKs as the
    /// device's unique identifier; then every analytics record goes through the SDK bridges.
    static void UseSdks();
    /// Starts the bridges in order.
    static void InitSDK();

    /// The conversion handler: with "is_first_launch" true, the engine-log line "init : " + source and the
    /// user property "Source" (the text "media_source", or "Organic" without that key).
    static void OnConversionDataSuccess(const std::string& conversionData);

    static constexpr const char* kDeviceIdKey = "LocalKeyDeviceUniqueId";
};

}  // namespace zumzum
