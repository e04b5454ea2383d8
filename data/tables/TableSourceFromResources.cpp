/*
 * Adapts the resource loader to the provider signature of TableSource; until the install function
 * runs, this route is not in use.
 */
#include "data/tables/TableSourceFromResources.h"

#include <memory>

#include "data/tables/TableSource.h"
#include "engine/assets/TextDataObject.h"
#include "foundation/resources/LoadManager.h"

namespace zumzum {

std::optional<std::string> TableTextFromResources(std::string_view resourceId) {
    // The cast gives null both for a null result and for an object of another type, so both end as
    // nullopt.
    auto table = std::dynamic_pointer_cast<engine::TextDataObject>(LoadManager::LoadDatalit(resourceId));
    if (!table) return std::nullopt;
    return table->text();
}

void InstallTableSourceFromResources() {
    TableSource::SetProvider(&TableTextFromResources);
}

}  // namespace zumzum
