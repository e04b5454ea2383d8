/*
 * Builds the settings objects from JSON and loads them by type name. RegisterTypes ties each type
 * name to a factory; LoadNamed then requests the resource, and Load in the header casts the result
 * and registers its secrets before the caller gets it. The keys are therefore known to the call
 * log before a bridge can pass them to Java.
 */
#include "services/sdk/SdkSettings.h"

#include <nlohmann/json.hpp>

#include "engine/android/AndroidRuntime.h"
#include "engine/core/Log.h"
#include "foundation/resources/DataObjectTypes.h"
#include "foundation/resources/LoadVo.h"

namespace zumzum {
namespace {
using Json = nlohmann::json;

// Every text of the object is required.
std::string Text(const Json& fields, const char* key) {
    // Throws when the key is missing or its value is not a text, so a factory never returns a
    // half-filled object.
    return fields.at(key).get<std::string>();
}

std::shared_ptr<engine::DataObject> AdmobFrom(const Json& fields) {
    auto object = std::make_shared<AdmobAdSetting>();
    // Pairs each JSON key with the member it fills. Both platforms must be present: a file without
    // "iOS" throws even where only the android part is used.
    for (auto [key, config] : {std::pair{"android", &object->android}, std::pair{"iOS", &object->iOS}}) {
        // The values below go in by position and must keep the order in which AdConfig declares
        // its fields.
        const Json& part = fields.at(key);
        *config = {Text(part, "AppID"), Text(part, "RewardUnitID"), Text(part, "InterstitialID"),
                   Text(part, "BannerID")};
    }
    return object;
}

std::shared_ptr<engine::DataObject> IronsourceFrom(const Json& fields) {
    auto object = std::make_shared<IronsourceSetting>();
    for (auto [key, config] : {std::pair{"android", &object->android}, std::pair{"iOS", &object->iOS}}) {
        const Json& part = fields.at(key);
        *config = {Text(part, "AppID"), Text(part, "AdmobAppID")};
    }
    return object;
}

std::shared_ptr<engine::DataObject> AppsflyerFrom(const Json& fields) {
    auto object = std::make_shared<AppsflyerSetting>();
    object->AppKey = Text(fields, "AppKey");
    object->AppleID = Text(fields, "AppleID");
    return object;
}

std::shared_ptr<engine::DataObject> ThinkingAnalyticsFrom(const Json& fields) {
    auto object = std::make_shared<ThinkingAnalyticsSetting>();
    object->AppKey = Text(fields, "AppKey");
    object->ServerUrl = Text(fields, "ServerUrl");
    return object;
}

}  // namespace

void SdkSettings::RegisterTypes() {
    // A local static runs its initializer once, so repeated loads do not register the factories
    // again.
    static const bool registered = [] {
        engine::DataObjectRegistry& registry = DataObjectTypes::Registry();
        registry.Register(std::string(AdmobAdSetting::kTypeName), &AdmobFrom);
        registry.Register(std::string(IronsourceSetting::kTypeName), &IronsourceFrom);
        registry.Register(std::string(AppsflyerSetting::kTypeName), &AppsflyerFrom);
        registry.Register(std::string(ThinkingAnalyticsSetting::kTypeName), &ThinkingAnalyticsFrom);
        return true;
    }();
    (void)registered;
}

// Covers both platforms, eight texts in all, whichever platform is running.
std::vector<std::string> AdmobAdSetting::Secrets() const {
    std::vector<std::string> secrets;
    for (const AdConfig* config : {&android, &iOS})
        secrets.insert(secrets.end(),
                       {config->AppID, config->RewardUnitID, config->InterstitialID, config->BannerID});
    return secrets;
}

// A secret field added to AdConfig must be listed here too, because Load registers just what this
// returns.
std::vector<std::string> IronsourceSetting::Secrets() const {
    return {android.AppID, android.AdmobAppID, iOS.AppID, iOS.AdmobAppID};
}

void SdkSettings::KeepOutOfTheLog(const std::vector<std::string>& secrets) {
    for (const std::string& secret : secrets)
        engine::AndroidRuntime::Main().CallLog().AddSecret(secret);
}

std::shared_ptr<const engine::DataObject> SdkSettings::LoadNamed(std::string_view name) {
    // Comes first so that the factories are in the registry before the resource is requested.
    RegisterTypes();
    LoadVo record(name);
    record.RequestResource(name);
    // The line names the settings object but none of its contents; the null result then makes the
    // bridge's Initialize return false.
    if (!record._datalith)
        engine::Log::Error("SDK settings object '" + std::string(name) +
                           "' is missing from the built-in resources; its bridge stays off");
    return record._datalith;
}

}  // namespace zumzum
