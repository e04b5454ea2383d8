/*
 * Fetches settings objects by name, either through LoadManager or straight from the built-in
 * resources, and reports objects of an unexpected class.
 */
#include "data/settings/SettingsLoad.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/resources/LoadManager.h"
#include "foundation/resources/LoadVo.h"

namespace zumzum {

std::shared_ptr<engine::DataObject> SettingsLoad::FromLoader(std::string_view name) {
    return LoadManager::LoadDatalit(name);
}

std::shared_ptr<engine::DataObject> SettingsLoad::FromBuiltIn(std::string_view name) {
    // The loader's built-in fill, used directly: its records follow the load mode.
    LoadVo record(name);
    // Fills the record, so it has to come before _datalith is read.
    record.RequestResource(name);
    return record._datalith;
}

// Reached from As only when an object was loaded but the cast failed; a null object adds no line
// here.
void SettingsLoad::ReportOtherClass(std::string_view name) {
    std::string line = "settings object '";
    line.append(name).append("' not loaded: its data object is of another class");
    engine::Log::Error(line);
}

}  // namespace zumzum
