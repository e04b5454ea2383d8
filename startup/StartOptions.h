#pragma once
// What the command line chose for the start; empty folders leave the choice to the environment.
#include <filesystem>

namespace zumzum {

struct StartOptions {
    /// The player's data folder (--data-dir).
    std::filesystem::path dataDir;
    /// The assets folder (--assets-dir).
    std::filesystem::path assetsDir;
};

}  // namespace zumzum
