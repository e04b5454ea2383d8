#pragma once
// The persistent data folder: the preference store and every file the game keeps between runs live here.
#include <filesystem>

namespace engine {

class DataFolder {
  public:
    /// The folder the environment names: $ZUMZUM_DATA_DIR, else $XDG_DATA_HOME/zumzum, else
    /// $HOME/.local/share/zumzum. Absolute; nothing is created. Throws std::runtime_error when none is set.
    static std::filesystem::path FromEnvironment();
    /// Uses `folder` from now on (the command line's choice); an empty path returns to the environment's.
    static void SetPath(const std::filesystem::path& folder);
    /// The data folder, created with its parents when missing; fixed at first use until SetPath.
    /// Throws std::filesystem::filesystem_error when it cannot be created.
    static std::filesystem::path Path();
};

}  // namespace engine
