#pragma once
// The start-up check of the configuration tables: each is loaded once, and the ones that fail are named.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zumzum {

/// Loads every configuration table the game ships; returns the names of those that did not load.
std::vector<std::string> UnloadableTables();
/// Why `text` is not a readable data object of the shipped table `table`, without loading the table; nullopt
/// when it reads, or when `table` is not a shipped table.
std::optional<std::string> TableTextProblem(std::string_view table, std::string_view text);

}  // namespace zumzum
