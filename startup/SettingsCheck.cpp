#include "startup/SettingsCheck.h"

#include <string_view>

#include "data/settings/ApplyServiceSettings.h"
#include "data/settings/ConfigCurve.h"
#include "data/settings/ConfigDev.h"
#include "data/settings/ConfigLayout.h"
#include "data/settings/ConfigOther.h"
#include "data/settings/ConfigTime.h"
#include "data/settings/ConfigUrbix.h"
#include "data/settings/GameSceneConfig.h"
#include "foundation/resources/ResourceLoadType.h"

namespace zumzum {
namespace {

struct SettingsObject {
    std::string_view name;
    bool (*load)();
    /// Found through the resource index; the load-mode settings are a file of the assets folder.
    bool indexed = true;
};

template <class T>
bool LoadsOnce() {
    return T::i() != nullptr;
}

// The objects without a reader (ConfigString, ConfigColor, ...) are left out: nothing fails without them.
constexpr SettingsObject kRead[] = {
    {ResourceLoadType::kTypeName, &LoadsOnce<ResourceLoadType>, false},
    {ConfigUrbix::kTypeName, [] { return ApplyServiceSettings(); }},
    {ConfigOther::kTypeName, &LoadsOnce<ConfigOther>},
    {ConfigLayout::kTypeName, &LoadsOnce<ConfigLayout>},
    {ConfigCurve::kTypeName, &LoadsOnce<ConfigCurve>},
    {ConfigTime::kTypeName, &LoadsOnce<ConfigTime>},
    {ConfigDev::kTypeName, &LoadsOnce<ConfigDev>},
    {GameSceneConfig::kTypeName, [] { return GameSceneConfig::Load() != nullptr; }},
};

}  // namespace

StepResult LoadSettingsObjects() {
    StepResult result;
    LoadProblems problems;
    for (const SettingsObject& object : kRead) {
        problems.Subject(object.name);
        bool loaded = object.load();
        result.Record("settings object", object.name, loaded, problems, object.indexed);
    }
    return result;
}

}  // namespace zumzum
