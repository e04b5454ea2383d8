// The game's entry point. Until the screens exist it prepares the player's store and the game data, checks
// that every configuration table loads, and reports what stands.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <string>

#include "app/WindowLoop.h"
#include "data/player/LocalData.h"
#include "data/settings/ApplyServiceSettings.h"
#include "data/tables/ShippedTableCheck.h"
#include "data/tables/TableSourceFromResources.h"
#include "engine/device/DataFolder.h"
#include "startup/GameTypes.h"

int main(int argc, char** argv) {
    CLI::App app{"Zumzum: a portrait ball-bounce battle game"};
    std::string dataDir;
    app.add_option("--data-dir", dataDir,
                   "Folder for the player's saved state (default: $XDG_DATA_HOME/zumzum)");
    zumzum::WindowOptions window;
    zumzum::AddWindowOptions(app, window);
    CLI11_PARSE(app, argc, argv);

    try {
        if (!dataDir.empty()) engine::DataFolder::SetPath(dataDir);
        zumzum::LocalData::OpenStore();
        std::printf("zumzum: player store ready in %s\n", engine::DataFolder::Path().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zumzum: cannot open the player's store: %s\n", e.what());
        return 1;
    }

    zumzum::RegisterGameTypes();
    zumzum::ApplyServiceSettings();
    zumzum::InstallTableSourceFromResources();
    if (auto missing = zumzum::UnloadableTables(); !missing.empty()) {
        for (const std::string& table : missing)
            std::fprintf(stderr, "zumzum: the configuration table %s could not be loaded\n", table.c_str());
        return 1;
    }
    std::puts("zumzum: the settings and all configuration tables loaded.");
    std::puts(
        "zumzum: the platform core, the foundation services, the game data and the player store are built; "
        "the battle and the screens are not, so there is nothing to play yet.");
    return zumzum::RunWindowLoop(window);
}
