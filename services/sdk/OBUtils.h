#pragma once
// The SDK's utility bridge: turns a property dictionary into the Android JSON object every bridge passes,
// and owns the host object "OBUtils", which hears the tracking-consent answer.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/android/AndroidMessageReceiver.h"
#include "engine/android/AndroidValue.h"
#include "engine/core/Ref.h"

namespace zumzum {

/// A name-to-value dictionary in its order of insertion, as the SDK calls take it.
using SdkProperties = nlohmann::ordered_json;

struct OBUtilsDelegate {
    std::function<void(const std::string&)> OnATTTrackDelegate;
};

class OBUtils final : public engine::AndroidMessageReceiver {
  public:
    static constexpr const char* kHostName = "OBUtils";

    static inline engine::Ref<OBUtils> _instance;

    /// The holder of the consent handler; lives with the engine.
    static OBUtilsDelegate& Delegate();

    /// Creates the host object (none when one is alive); no Android call.
    static void Initialize();

    /// The dictionary as an "org.json.JSONObject"; the null object, with the error line "ThinkingAnalytics:
    /// unexpected exception: ...", when it cannot be written or built.
    static engine::AndroidJavaObject ConvertDictionaryToJsonObject(const SdkProperties& dictionary);

    /// TrackATT(text): the consent handler, when set, hears the text.
    bool ReceiveMessage(std::string_view method, const std::string& text) override;
};

}  // namespace zumzum
