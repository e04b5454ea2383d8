#pragma once
// The start-up check of the configuration tables: each is loaded once, and the ones that fail are named.
#include <string>
#include <vector>

namespace zumzum {

/// Loads every configuration table the game ships; returns the names of those that did not load.
std::vector<std::string> UnloadableTables();

}  // namespace zumzum
