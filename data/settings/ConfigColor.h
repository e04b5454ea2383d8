#pragma once
// Settings object for colours; it carries no fields yet and nothing reads it.
#include <string_view>
#include <tuple>

#include "data/settings/SettingsAccess.h"
#include "engine/assets/DataObject.h"

namespace zumzum {

class ConfigColor : public engine::DataObject, public SettingsAccess<ConfigColor> {
  public:
    static constexpr std::string_view kTypeName = "ConfigColor";

    /// No fields: its data object reads {"type": "ConfigColor", "fields": {}}.
    static constexpr auto Fields() { return std::tuple{}; }
};

}  // namespace zumzum
