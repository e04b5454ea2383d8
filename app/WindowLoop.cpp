#include "app/WindowLoop.h"

#include <cstdio>
#include <memory>

#include "engine/core/Random.h"
#include "engine/render/RenderOutput.h"
#include "engine/sdl/FontLookup.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlInputPump.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/time/Engine.h"
#include "startup/BattleScene.h"
#include "startup/GameSprites.h"
#include "startup/LaunchScript.h"

namespace zumzum {
namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;

void TickHeadless(int frames) {
    for (int i = 0; i < frames; ++i)
        engine::Engine::Get().Tick(static_cast<float>(kFrameSeconds));
}

// A screenshot run ticks fixed frames, so the picture does not depend on the machine's speed.
int RunScreenshot(engine::SdlWindow& window, engine::SdlInputPump& input, const WindowOptions& options) {
    for (int i = 0; i < options.frames && input.Pump(); ++i)
        engine::Engine::Get().Tick(static_cast<float>(kFrameSeconds));
    if (!window.SaveFrame(options.screenshot)) {
        std::fprintf(stderr, "zumzum: cannot write the screenshot %s\n", options.screenshot.c_str());
        return 1;
    }
    return 0;
}

// The game scene: the battle of --stage at once, or else the launch; null when the scene cannot be built. An
// autoplay always starts its generator from the seed, so that a seed replays the same run.
GameCtrl* OpenGame(const WindowOptions& options) {
    if (options.seeded || options.autoplay) engine::Random::InitState(options.play.seed);
    GameCtrl* ctrl = BattleScene::Build();
    if (ctrl == nullptr) {
        std::fputs("zumzum: the battle scene cannot be built\n", stderr);
        return nullptr;
    }
    if (options.play.stage > 0)
        BattleScene::EnterStage(*ctrl, options.play.stage);
    else
        LaunchScript::Create();
    return ctrl;
}

// The autoplay's fixed frames shown at the pace of real time; closing the window stops the run.
AutoplayFrameObserver Watched(engine::SdlInputPump& input) {
    return [&input, due = engine::SdlWindow::Now()]() mutable {
        due += kFrameSeconds;
        engine::SdlWindow::Sleep(due - engine::SdlWindow::Now());
        return input.Pump();
    };
}

void RunUntilClosed(engine::SdlInputPump& input) {
    double last = engine::SdlWindow::Now();
    while (input.Pump()) {
        const double now = engine::SdlWindow::Now();
        engine::Engine::Get().Tick(static_cast<float>(now - last));
        last = now;
        engine::SdlWindow::Sleep(kFrameSeconds - (engine::SdlWindow::Now() - now));
    }
}
}  // namespace

void AddWindowOptions(CLI::App& app, WindowOptions& options) {
    app.add_flag("--headless", options.headless, "Run without a window; nothing is drawn");
    app.add_option("--screenshot", options.screenshot,
                   "Draw the game in a hidden window and write the frame after --frames frames as PNG");
    app.add_option("--frames", options.frames, "Frames to run before the screenshot (or headless)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--stage", options.play.stage, "The stage to play")->check(CLI::PositiveNumber);
    app.add_option_function<uint32_t>(
        "--seed",
        [&options](uint32_t seed) {
            options.play.seed = seed;
            options.seeded = true;
        },
        "Seeds the random generator of the battle");
    app.add_flag(
           "--autoplay", options.autoplay,
           "Play --stage (or, without it, from the launch) to its result, one line per turn; shown in the "
           "window unless --headless (exit 3: neither passed nor lost)")
        ->excludes("--screenshot");
    app.add_flag("--test-store", options.play.testStore,
                 "With --autoplay: the player's store is a test store, so the autoplay may give itself the "
                 "diamonds of a revive it takes (on any other store it declines what it cannot afford)")
        ->needs("--autoplay");
}

int RunWindowLoop(const WindowOptions& options) {
    const bool screenshot = !options.screenshot.empty();
    if (options.headless && screenshot) {
        std::fputs("zumzum: --screenshot needs a window; it cannot be taken with --headless\n", stderr);
        return 1;
    }
    std::unique_ptr<engine::SdlWindow> window;
    if (!options.headless) window = engine::SdlWindow::Open({.hidden = screenshot});
    if (!window) {
        if (screenshot) {
            std::fputs("zumzum: no window can be opened for the screenshot\n", stderr);
            return 1;
        }
        if (!options.headless) std::fputs("zumzum: no display; running without a window\n", stderr);
        GameCtrl* ctrl = OpenGame(options);
        if (ctrl == nullptr) return 1;
        if (options.autoplay) return AutoplayRun::PlayOn(*ctrl, options.play, stdout);
        TickHeadless(options.frames);
        return 0;
    }
    GameCtrl* ctrl = OpenGame(options);
    if (ctrl == nullptr) return 1;
    engine::RenderOutput& output = engine::RenderOutput::Main();
    output.SetBackend(std::make_unique<engine::SdlRenderer>(*window, GameSprites(),
                                                            engine::FindFontFile(engine::kGameFontFamily)));
    engine::SdlInputPump input(*window);
    int code = 0;
    if (screenshot) {
        code = RunScreenshot(*window, input, options);
    } else {
        engine::SdlAudioBackend::Install();
        if (options.autoplay)
            code = AutoplayRun::PlayOn(*ctrl, options.play, stdout, Watched(input));
        else
            RunUntilClosed(input);
    }
    output.SetBackend(nullptr);
    return code;
}

}  // namespace zumzum
