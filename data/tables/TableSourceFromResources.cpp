#include "data/tables/TableSourceFromResources.h"

#include <memory>

#include "data/tables/TableSource.h"
#include "engine/assets/TextDataObject.h"
#include "foundation/resources/LoadManager.h"

namespace zumzum {

void InstallTableSourceFromResources() {
    TableSource::SetProvider([](std::string_view resourceId) -> std::optional<std::string> {
        auto table = std::dynamic_pointer_cast<engine::TextDataObject>(LoadManager::LoadDatalit(resourceId));
        if (!table) return std::nullopt;
        return table->text();
    });
}

}  // namespace zumzum
