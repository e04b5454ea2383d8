#pragma once
// General rules of the player: base attack and health, the energy cap and its recovery period.
#include <string_view>
#include <tuple>

#include "data/settings/SettingsAccess.h"
#include "data/settings/SettingsField.h"
#include "engine/assets/DataObject.h"

namespace zumzum {

class ConfigOther : public engine::DataObject, public SettingsAccess<ConfigOther> {
  public:
    static constexpr std::string_view kTypeName = "ConfigOther";

    /// Base attack; the player's total attack starts from it.
    int m_ATK = 100;
    /// Base health; the player's total health starts from it.
    int m_HP = 1000;
    /// Energy cap: recovery stops at it.
    int m_PowerMax = 30;
    /// Seconds for one energy point to recover.
    int m_PowerRecover = 600;

    /// The fields as the data object names them.
    static constexpr auto Fields() {
        return std::tuple{SettingsField{"m_ATK", &ConfigOther::m_ATK},
                          SettingsField{"m_HP", &ConfigOther::m_HP},
                          SettingsField{"m_PowerMax", &ConfigOther::m_PowerMax},
                          SettingsField{"m_PowerRecover", &ConfigOther::m_PowerRecover}};
    }
};

}  // namespace zumzum
