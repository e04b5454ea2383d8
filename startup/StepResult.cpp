#include "startup/StepResult.h"

#include "foundation/resources/ResourceInfo.h"

namespace zumzum {

void StepResult::Record(std::string_view what, std::string_view name, bool ok, const LoadProblems& problems,
                        bool indexed) {
    std::optional<std::string> error = problems.FirstError(name);
    if (ok && !error) {
        loaded.emplace_back(name);
        return;
    }
    std::string line(what);
    line.append(" ").append(name).append(" not loaded: ");
    if (indexed && !ResourceInfo::GetId(name))
        line += "it is not listed in the resource index";
    else
        line += error.value_or("the loader gave nothing and wrote no cause");
    failures.push_back(std::move(line));
}

}  // namespace zumzum
