/*
 * Table text comes through the same resource store and loader as in the game, and each fetch
 * repeats the installation, so no earlier setup is needed.
 */
#include "support/GeneratedTables.h"

#include "data/tables/TableSource.h"
#include "data/tables/TableSourceFromResources.h"
#include "engine/assets/ResourceStore.h"
#include "foundation/resources/BuiltInResources.h"

namespace zumzum::test {

void GeneratedTables::Install() {
    BuiltInResources::UseRoot(engine::ResourceStore::DefaultRoot());
    InstallTableSourceFromResources();
}

std::optional<std::string> GeneratedTables::Fetch(std::string_view resourceId) {
    Install();
    return TableSource::Fetch(resourceId);
}

}  // namespace zumzum::test
