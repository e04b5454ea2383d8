#pragma once
// Serves the configuration tables the build generated from assets/tables, until the resource index does.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zumzum::test {

class GeneratedTables {
  public:
    /// Wires TableSource to Fetch.
    static void Install();
    /// The text of <Folder>/<resourceId>.asset; nullopt for an id that is not a plain name, or without a file.
    static std::optional<std::string> Fetch(std::string_view resourceId);
    /// Where the build writes the generated tables.
    static std::filesystem::path Folder();
};

}  // namespace zumzum::test
