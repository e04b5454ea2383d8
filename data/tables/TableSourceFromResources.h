#pragma once
// Wires the configuration tables to the resource loader: a table's text is the data object of its name.

namespace zumzum {

/// Installs the TableSource provider that reads each table's data object through LoadManager::LoadDatalit.
void InstallTableSourceFromResources();

}  // namespace zumzum
