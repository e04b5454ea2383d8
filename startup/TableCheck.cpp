#include "startup/TableCheck.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/tables/ShippedTableCheck.h"
#include "data/tables/TableSource.h"
#include "data/tables/TableSourceFromResources.h"
#include "foundation/resources/BuiltInResources.h"
#include "foundation/resources/ResourceFolderIndex.h"
#include "foundation/resources/ResourceInfo.h"

namespace zumzum {
namespace {
bool Holds(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The file of a table's data object, as its folder index object lists it: the table's own lines name the
// table, not the file.
std::optional<std::filesystem::path> TableFile(const std::string& table) {
    std::shared_ptr<const ResourceInfo> row = ResourceInfo::GetId(table);
    if (!row) return std::nullopt;
    engine::ResourceStore& store = BuiltInResources::Store();
    std::shared_ptr<ResourceDatalith> folder = store.LoadDataObjectAs<ResourceDatalith>(row->DatalithPath);
    if (!folder) return std::nullopt;
    const auto listed = std::find(folder->ids.begin(), folder->ids.end(), table);
    const auto position = static_cast<std::size_t>(listed - folder->ids.begin());
    if (listed == folder->ids.end() || position >= folder->assets.size()) return std::nullopt;
    return store.Root() / folder->assets[position];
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
        result.Record("configuration table", table, !Holds(unloadable, table), problems, true,
                      TableFile(table));
    for (const std::string& table : unloadable)
        if (!Holds(fetched, table))
            result.Record("configuration table", table, false, problems, true, TableFile(table));
    return result;
}

}  // namespace zumzum
