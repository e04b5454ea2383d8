#pragma once
// What one start-up step loaded, and one line for each thing it could not load.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "startup/LoadProblems.h"

namespace zumzum {

struct StepResult {
    /// The names of what loaded, in order.
    std::vector<std::string> loaded;
    /// One line per thing that did not load: what it is, its name and the cause.
    std::vector<std::string> failures;

    /// Keeps `name` as loaded when `ok` and no error line was written for it; otherwise adds the line
    /// "<what> <name> not loaded: <cause>", followed by " (file <file>)" when a `file` is given and the cause
    /// does not name it. For a resource id (`indexed`) that the index does not list, that is the cause.
    void Record(std::string_view what, std::string_view name, bool ok, const LoadProblems& problems,
                bool indexed = true, const std::optional<std::filesystem::path>& file = std::nullopt);
};

}  // namespace zumzum
