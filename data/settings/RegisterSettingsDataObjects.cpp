/*
 * Ties each settings class name to the function that builds the class from JSON fields. The
 * registry must know a name before the loader can build that object, so this runs ahead of any i()
 * or Load() call.
 */
#include "data/settings/RegisterSettingsDataObjects.h"

#include <string>

#include "data/settings/AppConfigDataOther.h"
#include "data/settings/ConfigColor.h"
#include "data/settings/ConfigCurve.h"
#include "data/settings/ConfigDev.h"
#include "data/settings/ConfigLayout.h"
#include "data/settings/ConfigMaterial.h"
#include "data/settings/ConfigOther.h"
#include "data/settings/ConfigSpeed.h"
#include "data/settings/ConfigString.h"
#include "data/settings/ConfigTime.h"
#include "data/settings/ConfigUrbix.h"
#include "data/settings/GameSceneConfig.h"
#include "data/settings/SettingsFields.h"
#include "foundation/resources/DataObjectTypes.h"

namespace zumzum {
namespace {
// The fold registers the classes in list order; each needs a kTypeName and a Fields() tuple for
// Build to compile.
template <class... Settings>
void RegisterAll() {
    engine::DataObjectRegistry& registry = DataObjectTypes::Registry();
    (registry.Register(std::string(Settings::kTypeName), &SettingsFields::Build<Settings>), ...);
}
}  // namespace

void RegisterSettingsDataObjects() {
    // The static's initializer runs once, even when threads call together. A new settings class
    // has to be added to this list.
    static const bool registered = [] {
        RegisterAll<ConfigOther, ConfigLayout, ConfigCurve, ConfigTime, ConfigDev, GameSceneConfig,
                    ConfigUrbix, ConfigString, ConfigColor, ConfigMaterial, ConfigSpeed,
                    AppConfigDataOther>();
        return true;
    }();
    (void)registered;
}

}  // namespace zumzum
