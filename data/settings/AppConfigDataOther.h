#pragma once
// Settings object of a closing animation's scale and duration; nothing reads it.
#include <string_view>
#include <tuple>

#include "data/settings/SettingsAccess.h"
#include "data/settings/SettingsField.h"
#include "engine/assets/DataObject.h"

namespace zumzum {

class AppConfigDataOther : public engine::DataObject, public SettingsAccess<AppConfigDataOther> {
  public:
    static constexpr std::string_view kTypeName = "AppConfigDataOther";

    float CloseStart = 1;
    float CloseEnd = 0.6f;
    float CloseDur = 0.6f;

    /// The fields as the data object names them.
    static constexpr auto Fields() {
        return std::tuple{SettingsField{"CloseStart", &AppConfigDataOther::CloseStart},
                          SettingsField{"CloseEnd", &AppConfigDataOther::CloseEnd},
                          SettingsField{"CloseDur", &AppConfigDataOther::CloseDur}};
    }
};

}  // namespace zumzum
