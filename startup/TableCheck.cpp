#include "startup/TableCheck.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/tables/ShippedTableCheck.h"
#include "data/tables/TableSource.h"
#include "data/tables/TableSourceFromResources.h"

namespace zumzum {
namespace {
bool Holds(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
}  // namespace

StepResult LoadConfigurationTables() {
    StepResult result;
    LoadProblems problems;
    std::vector<std::string> fetched;
    // Each table fetches its text once, before it parses it: what is logged from then on is that table's.
    TableSource::SetProvider([&](std::string_view resourceId) {
        problems.Subject(resourceId);
        fetched.emplace_back(resourceId);
        return TableTextFromResources(resourceId);
    });
    const std::vector<std::string> unloadable = UnloadableTables();
    InstallTableSourceFromResources();
    for (const std::string& table : fetched)
        result.Record("configuration table", table, !Holds(unloadable, table), problems);
    for (const std::string& table : unloadable)
        if (!Holds(fetched, table)) result.Record("configuration table", table, false, problems);
    return result;
}

}  // namespace zumzum
