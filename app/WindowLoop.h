#pragma once
// The game shown in a window: the frame loop that pumps input, ticks the engine with the time that really
// passed, draws and shows the frame; or, headless, the same frames with nothing drawn.
#include <CLI/CLI.hpp>
#include <string>

#include "startup/autoplay/AutoplayRun.h"

namespace zumzum {

/// The exit code of a command line that asks for what the game does not offer (a stage it lacks, a seed
/// out of range); the message says what is accepted.
constexpr int kBadCommandLineExit = 64;

struct WindowOptions {
    bool headless = false;
    /// When set, the window is hidden and the frame after `frames` frames is written here as PNG.
    std::string screenshot;
    int frames = 30;
    /// Without --stage the game starts at the launch. With --autoplay the game is played from the seed
    /// (--seed) to its result, shown in the window unless headless; without it, stage N opens for the
    /// player (in the window, or headless for --frames frames).
    bool autoplay = false;
    AutoplayOptions play;
    /// --stage as given; ResolveStage turns it into play.stage once the level table has loaded.
    std::string stage;
    /// --seed was given: the battle's generator starts from it.
    bool seeded = false;
    /// Start in the update scene against this base address (--update-server).
    bool update = false;
    std::string updateServer;
    /// Run the stand-alone pack checker against that server instead of the game (--check-packs).
    bool checkPacks = false;
    /// The developer panel starts open (--dev); in the window it is there either way, hidden until its keys.
    bool dev = false;
};

/// Adds --headless, --screenshot FILE, --frames N, --stage N, --seed S, --autoplay, --update-server URL,
/// --check-packs and --dev.
void AddWindowOptions(CLI::App& app, WindowOptions& options);

/// Checks --stage against the loaded level table and sets play.stage; false (the accepted stages said on
/// stderr) when it names no stage of the table.
bool ResolveStage(WindowOptions& options);

/// Runs the frames the options ask for; the exit code (0, or 1 when the screenshot cannot be made or the
/// stage's scene cannot be built; an autoplay's own code). Without a display the game runs headless and
/// says so.
int RunWindowLoop(const WindowOptions& options);

}  // namespace zumzum
