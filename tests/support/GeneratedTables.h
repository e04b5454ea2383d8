#pragma once
// Serves the shipped configuration tables the way the game loads them: through the resource index of the
// build's assets folder and the resource loader.
#include <optional>
#include <string>
#include <string_view>

namespace zumzum::test {

class GeneratedTables {
  public:
    /// Points the built-in resources at the build's assets folder and wires TableSource to the loader.
    static void Install();
    /// A table's data-object text as the loader serves it; nullopt when the index has no such table.
    static std::optional<std::string> Fetch(std::string_view resourceId);
};

}  // namespace zumzum::test
