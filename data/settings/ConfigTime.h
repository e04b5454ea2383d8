#pragma once
// Timing of the fly-to-counter icons (gold, diamond, energy, stone).
#include <string_view>
#include <tuple>

#include "data/settings/SettingsAccess.h"
#include "data/settings/SettingsField.h"
#include "engine/assets/DataObject.h"

namespace zumzum {

class ConfigTime : public engine::DataObject, public SettingsAccess<ConfigTime> {
  public:
    static constexpr std::string_view kTypeName = "ConfigTime";

    /// Seconds an icon waits after its pop-in before it flies.
    float m_stay = 0;
    /// Seconds of the flight.
    float m_fly = 0;

    /// The fields as the data object names them.
    static constexpr auto Fields() {
        return std::tuple{SettingsField{"m_stay", &ConfigTime::m_stay},
                          SettingsField{"m_fly", &ConfigTime::m_fly}};
    }
};

}  // namespace zumzum
