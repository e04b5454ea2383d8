// The game's entry point: it finds, loads and checks everything the game needs (the assets, the player's
// store, the settings, the tables and the templates), reports what stands, then runs the game scene.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "app/WindowLoop.h"
#include "engine/device/DataFolder.h"
#include "services/ads/SdkStart.h"
#include "services/sdk/desktop/DesktopSdk.h"
#include "startup/GameStart.h"
#include "startup/LaunchSeams.h"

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
    std::string ads, adCloseStatus;
    float adAutoClose = -1;
    app.add_option("--ads", ads,
                   "The desktop ads stand-in: ready (a test ad; the default), not-ready or fail")
        ->check(CLI::IsMember({"ready", "not-ready", "fail"}));
    app.add_option("--ad-close-status", adCloseStatus,
                   "The close status of a test ad watched to its end (succ)");
    app.add_option("--ad-auto-close", adAutoClose, "Real seconds after which a test ad closes by itself")
        ->check(CLI::NonNegativeNumber);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& done) {
        return app.exit(done);  // --help
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "zumzum: %s\nRun with --help for the options.\n", error.what());
        return zumzum::kBadCommandLineExit;
    }
    // With an update server the data checks wait for the update: they check what it chose.
    const zumzum::StartExit started =
        window.update ? zumzum::StartEssentials(options) : zumzum::StartGame(options);
    if (int failed = static_cast<int>(started); failed != 0) return failed;
    if (!zumzum::ResolveStage(window)) return zumzum::kBadCommandLineExit;
    const std::filesystem::path data = engine::DataFolder::Path();
    auto script = zumzum::DesktopSdkScript::FromFile(data / zumzum::DesktopSdkScript::kFileName);
    if (!ads.empty()) script.ads = *zumzum::DesktopSdkScript::ParseAds(ads);
    if (!adCloseStatus.empty()) script.closeStatus = adCloseStatus;
    if (adAutoClose >= 0) script.autoCloseSeconds = adAutoClose;
    zumzum::DesktopSdk::Install(script);
    zumzum::DesktopSdk::LogCallsIn(data);
    zumzum::SdkStart::UseSdks();
    // The launch starts the bridges at its fixed step; a stage opened at once starts them first.
    zumzum::LaunchSeams::StartSdk = &zumzum::SdkStart::InitSDK;
    return zumzum::RunWindowLoop(window);
}
