#pragma once
// Wires the configuration tables to the resource loader: a table's text is the data object of its name.
#include <optional>
#include <string>
#include <string_view>

namespace zumzum {

/// The text of the table data object `resourceId` through LoadManager::LoadDatalit; nullopt when there is
/// none.
std::optional<std::string> TableTextFromResources(std::string_view resourceId);

/// Installs TableTextFromResources as the TableSource provider.
void InstallTableSourceFromResources();

}  // namespace zumzum
