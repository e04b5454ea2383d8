#pragma once
// Developer switches, always read from the resources built into the application, also while everything else
// comes from downloaded asset packs.
#include <string_view>
#include <tuple>

#include "data/settings/SettingsAccess.h"
#include "data/settings/SettingsField.h"
#include "data/settings/SettingsLoad.h"
#include "engine/assets/DataObject.h"

namespace zumzum {

class ConfigDev : public engine::DataObject, public SettingsAccess<ConfigDev, &SettingsLoad::FromBuiltIn> {
  public:
    static constexpr std::string_view kTypeName = "ConfigDev";

    /// Wipe every stored player value at the next launch of the game scene; that launch clears it again
    /// (in memory only), so one run wipes once.
    bool IsClear = false;
    /// Switches the game does not read.
    bool isLog = false;
    bool isShowFPS = false;
    bool IsShowTest = false;

    /// The fields as the data object names them.
    static constexpr auto Fields() {
        return std::tuple{SettingsField{"IsClear", &ConfigDev::IsClear},
                          SettingsField{"isLog", &ConfigDev::isLog},
                          SettingsField{"isShowFPS", &ConfigDev::isShowFPS},
                          SettingsField{"IsShowTest", &ConfigDev::IsShowTest}};
    }
};

}  // namespace zumzum
