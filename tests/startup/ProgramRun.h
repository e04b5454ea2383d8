#pragma once
// Runs a program of the build as a user would: in its own process, with the environment a test gives it and
// with file permissions in force even for root, and keeps its exit code and both outputs.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zumzum::test {

struct ProgramRun {
    /// Variables set (a value) or unset (nullopt) over this process's environment.
    using Environment = std::map<std::string, std::optional<std::string>>;

    int exitCode = -1;
    std::string out;
    std::string err;

    /// Runs `program` with `arguments` and waits for it; its outputs pass through files in `scratch`. A
    /// program killed by a signal gives 128 + the signal, as a shell says.
    static ProgramRun Of(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                         const Environment& environment, const std::filesystem::path& scratch);
};

}  // namespace zumzum::test
