/*
 * Sorts the outcome of one load into the loaded names or the failure lines, using the errors
 * LoadProblems holds for that name.
 */
#include "startup/StepResult.h"

#include "foundation/resources/ResourceInfo.h"

namespace zumzum {

void StepResult::Record(std::string_view what, std::string_view name, bool ok, const LoadProblems& problems,
                        bool indexed, const std::optional<std::filesystem::path>& file) {
    std::optional<std::string> error = problems.FirstError(name);
    if (ok && !error) {
        loaded.emplace_back(name);
        return;
    }
    std::string line(what);
    line.append(" ").append(name).append(" not loaded: ");
    // An unlisted id takes precedence over a logged error. The index is consulted only after a
    // failure.
    if (indexed && !ResourceInfo::GetId(name))
        line += "it is not listed in the resource index";
    else
        line += error.value_or("the loader gave nothing and wrote no cause");
    if (file && line.find(file->filename().string()) == std::string::npos)
        line.append(" (file ").append(file->string()).append(")");
    failures.push_back(std::move(line));
}

}  // namespace zumzum
