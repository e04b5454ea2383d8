// The game's entry point: it finds, loads and checks everything the game needs (the assets, the player's
// store, the settings, the tables and the templates), reports what stands, then runs the game scene.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "app/WindowLoop.h"
#include "startup/GameStart.h"

namespace {

constexpr const char* kFolders = R"(Folders, each the first of its list that is given:
  player data  --data-dir; $ZUMZUM_DATA_DIR; $XDG_DATA_HOME/zumzum (an absolute XDG_DATA_HOME only);
               $HOME/.local/share/zumzum. Created when missing.
  assets       --assets-dir; $ZUMZUM_ASSETS_DIR; the first folder named "assets" in the program's folder
               or one of the three folders above it (a build keeps it beside the program).
Exit codes: 0 ready (or the run asked for ended); 1 the game's data (assets, settings, tables,
  templates) cannot be loaded, or the screenshot or the battle scene cannot be made; 2 the player's store
  cannot be opened for reading and writing; 3 an autoplay that neither passed nor lost; 64 the command line
  asks for what the game does not offer (an unknown option, a stage the level table lacks, a seed out of
  range), with what is accepted.)";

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
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& done) {
        return app.exit(done);  // --help
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "zumzum: %s\nRun with --help for the options.\n", error.what());
        return zumzum::kBadCommandLineExit;
    }
    if (int failed = static_cast<int>(zumzum::StartGame(options)); failed != 0) return failed;
    if (!zumzum::ResolveStage(window)) return zumzum::kBadCommandLineExit;
    return zumzum::RunWindowLoop(window);
}
