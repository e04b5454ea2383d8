#pragma once
// Layout of the home and talent pages: spacing and offsets of their entries, in canvas units.
#include <string_view>
#include <tuple>

#include "data/settings/SettingsAccess.h"
#include "data/settings/SettingsField.h"
#include "engine/assets/DataObject.h"

namespace zumzum {

class ConfigLayout : public engine::DataObject, public SettingsAccess<ConfigLayout> {
  public:
    static constexpr std::string_view kTypeName = "ConfigLayout";

    /// Vertical distance between two talent entries.
    int m_talentHeight = 300;
    /// Vertical position of the talent entry with id 2; entry n sits m_talentHeight * (n - 2) from it.
    int m_talentOffset = 5400;
    /// Vertical distance between two level entries of the home page.
    int home = 5400;
    /// Vertical offset of the level entries: level n sits at homeoffset + n * home.
    int homeoffset = 200;

    /// The fields as the data object names them.
    static constexpr auto Fields() {
        return std::tuple{SettingsField{"m_talentHeight", &ConfigLayout::m_talentHeight},
                          SettingsField{"m_talentOffset", &ConfigLayout::m_talentOffset},
                          SettingsField{"home", &ConfigLayout::home},
                          SettingsField{"homeoffset", &ConfigLayout::homeoffset}};
    }
};

}  // namespace zumzum
