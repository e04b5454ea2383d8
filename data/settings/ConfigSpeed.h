#pragma once
// Settings object for speeds; it carries no fields yet and nothing reads it.
#include <string_view>
#include <tuple>

#include "data/settings/SettingsAccess.h"
#include "engine/assets/DataObject.h"

namespace zumzum {

class ConfigSpeed : public engine::DataObject, public SettingsAccess<ConfigSpeed> {
  public:
    static constexpr std::string_view kTypeName = "ConfigSpeed";

    /// No fields: its data object reads {"type": "ConfigSpeed", "fields": {}}.
    static constexpr auto Fields() { return std::tuple{}; }
};

}  // namespace zumzum
