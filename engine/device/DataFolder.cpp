/*
 * Settles the data folder once in a static that SetPath and Path share, so later changes of
 * environment or working directory do not move it.
 */
#include "engine/device/DataFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

constexpr std::string_view kFolderName = "zumzum";

// An unset variable reads as empty, so callers treat both alike.
std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

// Chosen by SetPath or at the first Path(); empty until then.
std::filesystem::path& Chosen() {
    static std::filesystem::path chosen;
    return chosen;
}

}  // namespace

std::filesystem::path DataFolder::FromEnvironment() {
    // A relative value is resolved against the working directory at this moment.
    if (auto own = Environment("ZUMZUM_DATA_DIR"); !own.empty()) return std::filesystem::absolute(own);
    // The base directory rules ignore a relative XDG_DATA_HOME.
    if (std::filesystem::path xdg(Environment("XDG_DATA_HOME")); xdg.is_absolute()) return xdg / kFolderName;
    if (std::filesystem::path home(Environment("HOME")); home.is_absolute())
        return home / ".local" / "share" / kFolderName;
    throw std::runtime_error("no data folder: set ZUMZUM_DATA_DIR, XDG_DATA_HOME or HOME");
}

void DataFolder::SetPath(const std::filesystem::path& folder) {
    // Empty is stored as it is, which makes the next Path() read the environment again.
    Chosen() = folder.empty() ? folder : std::filesystem::absolute(folder);
}

std::filesystem::path DataFolder::Path() {
    if (Chosen().empty()) Chosen() = FromEnvironment();
    // Runs on each call, so a folder deleted meanwhile is created again.
    std::filesystem::create_directories(Chosen());
    return Chosen();
}

}  // namespace engine
