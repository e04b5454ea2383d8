#pragma once
// Settings object for materials; it carries no fields yet and nothing reads it.
#include <string_view>
#include <tuple>

#include "data/settings/SettingsAccess.h"
#include "engine/assets/DataObject.h"

namespace zumzum {

class ConfigMaterial : public engine::DataObject, public SettingsAccess<ConfigMaterial> {
  public:
    static constexpr std::string_view kTypeName = "ConfigMaterial";

    /// No fields: its data object reads {"type": "ConfigMaterial", "fields": {}}.
    static constexpr auto Fields() { return std::tuple{}; }
};

}  // namespace zumzum
