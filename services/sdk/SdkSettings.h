#pragma once
// The SDKs' settings objects: application ids, ad unit ids and app keys, kept as engine data and loaded by
// name from the built-in resources whatever the load mode. Every id and key read here is registered with
// the Android call log as a secret, so none is ever written there.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataObject.h"

namespace zumzum {

class AdmobAdSetting final : public engine::DataObject {
  public:
    static constexpr std::string_view kTypeName = "AdmobAdSetting";
    struct AdConfig {
        std::string AppID, RewardUnitID, InterstitialID, BannerID;
    };
    AdConfig android, iOS;
    std::vector<std::string> Secrets() const;
};

class IronsourceSetting final : public engine::DataObject {
  public:
    static constexpr std::string_view kTypeName = "IronsourceSetting";
    struct AdConfig {
        std::string AppID, AdmobAppID;
    };
    AdConfig android, iOS;
    std::vector<std::string> Secrets() const;
};

class AppsflyerSetting final : public engine::DataObject {
  public:
    static constexpr std::string_view kTypeName = "AppsflyerSetting";
    std::string AppKey, AppleID;
    std::vector<std::string> Secrets() const { return {AppKey, AppleID}; }
};

class ThinkingAnalyticsSetting final : public engine::DataObject {
  public:
    static constexpr std::string_view kTypeName = "ThinkingAnalyticsSetting";
    std::string AppKey, ServerUrl;
    /// The server's address is not a secret.
    std::vector<std::string> Secrets() const { return {AppKey}; }
};

class SdkSettings {
  public:
    SdkSettings() = delete;

    /// Registers the settings types with the game's data object types (also done by the first Load).
    static void RegisterTypes();

    /// The settings object T from the built-in resources, its secrets registered; null with one error line
    /// when it is missing or unreadable.
    template <class T>
    static std::shared_ptr<const T> Load() {
        auto object = std::dynamic_pointer_cast<const T>(LoadNamed(T::kTypeName));
        if (object) KeepOutOfTheLog(object->Secrets());
        return object;
    }

  private:
    static std::shared_ptr<const engine::DataObject> LoadNamed(std::string_view name);
    static void KeepOutOfTheLog(const std::vector<std::string>& secrets);
};

}  // namespace zumzum
