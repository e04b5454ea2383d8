// The game's entry point: it finds, loads and checks everything the game needs (the assets, the player's
// store, the settings, the tables and the templates), reports what stands, then runs the game scene.
#include <CLI/CLI.hpp>
#include <string>

#include "app/WindowLoop.h"
#include "startup/GameStart.h"

namespace {

constexpr const char* kFolders = R"(Folders, each the first of its list that is given:
  player data  --data-dir; $ZUMZUM_DATA_DIR; $XDG_DATA_HOME/zumzum (an absolute XDG_DATA_HOME only);
               $HOME/.local/share/zumzum. Created when missing.
  assets       --assets-dir; $ZUMZUM_ASSETS_DIR; the first folder named "assets" in the program's folder
               or one of the three folders above it (a build keeps it beside the program).
Exit codes: 0 ready; 1 the game's data (assets, settings, tables, templates) cannot be loaded;
  2 the player's store cannot be opened for reading and writing.)";

}  // namespace

// A sanitizer build leaves out of its leak report what the system's message-bus library, which SDL starts
// for the window, keeps until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

int main(int argc, char** argv) {
    CLI::App app{"Zumzum: a portrait ball-bounce battle game"};
    app.footer(kFolders);
    zumzum::StartOptions options;
    app.add_option("--data-dir", options.dataDir, "Folder for the player's saved state");
    app.add_option("--assets-dir", options.assetsDir, "The built assets folder the game loads");
    zumzum::WindowOptions window;
    zumzum::AddWindowOptions(app, window);
    CLI11_PARSE(app, argc, argv);
    // With an update server the data checks wait for the update: they check what it chose.
    const zumzum::StartExit started =
        window.update ? zumzum::StartEssentials(options) : zumzum::StartGame(options);
    if (int failed = static_cast<int>(started); failed != 0) return failed;
    return zumzum::RunWindowLoop(window);
}
