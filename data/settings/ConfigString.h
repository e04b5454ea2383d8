/*
 * Holds four lists of prop texts, which SettingsFields::Build fills through Fields() from the data
 * object named by kTypeName. The first i() call, inherited from SettingsAccess, starts that load
 * and keeps the result.
 */
#pragma once
// Settings object of prop texts; nothing reads it.
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/settings/SettingsAccess.h"
#include "data/settings/SettingsField.h"
#include "engine/assets/DataObject.h"

namespace zumzum {

class ConfigString : public engine::DataObject, public SettingsAccess<ConfigString> {
  public:
    // Serves as both the name the class is registered under and the name i() loads.
    static constexpr std::string_view kTypeName = "ConfigString";

    std::vector<std::string> m_PropName;
    std::vector<std::string> m_PropDes;
    std::vector<std::string> m_PropUpgrade;
    std::vector<std::string> m_PropIcon;

    /// The fields as the data object names them.
    static constexpr auto Fields() {
        // Each quoted name must equal its key in the data object, since a missing key makes the
        // build throw.
        return std::tuple{SettingsField{"m_PropName", &ConfigString::m_PropName},
                          SettingsField{"m_PropDes", &ConfigString::m_PropDes},
                          SettingsField{"m_PropUpgrade", &ConfigString::m_PropUpgrade},
                          SettingsField{"m_PropIcon", &ConfigString::m_PropIcon}};
    }
};

}  // namespace zumzum
