/*
 * Sets up the device id and the analytics sink, starts the SDK bridges, and turns their later
 * answers into user properties. UseSdks replaces the sink behind LogEvent, so records go through
 * the SDK bridges just from that call on. InitSDK hands over the handlers: the tracking answer
 * becomes "AttActive", and conversion data reaches "Source" through OnConversionDataSuccess.
 */
#include "services/ads/SdkStart.h"

#include <nlohmann/json.hpp>
#include <random>

#include "data/player/LocalData.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceInfo.h"
#include "services/ads/AdManager.h"
#include "services/analytics/LogEvent.h"
#include "services/analytics/SdkAnalyticsSink.h"
#include "services/sdk/AdvertisingProxy.h"
#include "services/sdk/AppsflyerSDK.h"
#include "services/sdk/FacebookSDK.h"
#include "services/sdk/OBUtils.h"
#include "services/sdk/ThinkingAnalyticsSDK.h"

namespace zumzum {
namespace {

std::string NewDeviceId() {
    std::random_device source;
    std::string id;
    for (int part = 0; part < 4; ++part) {
        // Eight zero-padded hex digits and the terminator: a draw of 0x1f adds "0000001f", and
        // four draws make 32 characters.
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(source()));
        id += hex;
    }
    return id;
}

void SendUserProperty(const char* key, const std::string& value) {
    LogEvent::I().Track("").Add(key, value).UserSet();
}

}  // namespace

void SdkStart::UseSdks() {
    engine::IPreferenceStore& store = LocalData::Store();
    std::string id = store.GetString(kDeviceIdKey, "");
    // An empty text counts as no stored id; storing the new one keeps later starts on the same id.
    if (id.empty()) {
        id = NewDeviceId();
        store.SetString(kDeviceIdKey, id);
    }
    engine::DeviceInfo::SetDeviceUniqueIdentifier(id);
    LogEvent::I().SetSink(std::make_unique<SdkAnalyticsSink>());
}

void SdkStart::InitSDK() {
    OBUtils::Initialize();
    OBUtils::Delegate().OnATTTrackDelegate = [](const std::string& answer) {
        SendUserProperty("AttActive", answer);
    };
    ThinkingAnalyticsSDK::Initialize();
    // The handler is passed in with Initialize, so it is in place before conversion data can
    // arrive.
    AppsflyerConvertionDelegate convertion;
    convertion.OnConversionDataSuccess = &SdkStart::OnConversionDataSuccess;
    AppsflyerSDK::Initialize(std::move(convertion));
    // Must come before AdManager::Initialize, which registers no listener while the proxy has no
    // instance.
    AdvertisingProxy::Initialize("Admob");
    AdManager::Initialize();
    FacebookSDK::Initialize();
}

void SdkStart::OnConversionDataSuccess(const std::string& conversionData) {
    // The false turns parse exceptions off: malformed text gives a discarded value, which is no
    // object and ends in the error branch.
    const nlohmann::json data = nlohmann::json::parse(conversionData, nullptr, false);
    if (!data.is_object()) {
        engine::Log::Error("SdkStart: conversion data that is not a JSON object; no source");
        return;
    }
    std::string source = "Organic";
    // A "media_source" that is present but not text, such as null, gives an empty source, not
    // "Organic".
    if (auto media = data.find("media_source"); media != data.end())
        source = media->is_string() ? media->get<std::string>() : std::string();
    auto first = data.find("is_first_launch");
    // A missing, non-boolean or false flag ends here, so later launches do not overwrite "Source".
    if (first == data.end() || !first->is_boolean() || !first->get<bool>()) return;
    engine::Log::Info("init : " + source);
    SendUserProperty("Source", source);
}

}  // namespace zumzum
