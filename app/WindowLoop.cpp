#include "app/WindowLoop.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

#include "LevelConfigInfo.gen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/gui/GuiPass.h"
#include "engine/gui/TextLinesGui.h"
#include "engine/render/RenderOutput.h"
#include "engine/sdl/FontLookup.h"
#include "engine/sdl/ImGuiBackend.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlInputPump.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/time/Engine.h"
#include "foundation/resources/ResourceLoadType.h"
#include "startup/BattleScene.h"
#include "startup/CheakCrateonVersion.h"
#include "startup/GameScene.h"
#include "startup/LaunchSeams.h"
#include "startup/GameSprites.h"
#include "startup/GameStart.h"
#include "startup/UpdateScene.h"
#include "tools/devpanel/DevAssistantGUI.h"

namespace zumzum {
namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;

// A whole number written in decimal digits only (no sign, no spaces, no fraction) that fits in T.
template <class T>
std::optional<T> WholeNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.front() == '-' || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The highest stage of the level table; its stages are numbered from 1 without gaps.
int LastStage() {
    int last = 0;
    while (LevelConfigInfo::GetInfoById(last + 1) != nullptr)
        ++last;
    return last;
}

const CLI::Validator kSeedNumber(
    [](std::string& text) -> std::string {
        if (WholeNumber<uint32_t>(text)) return {};
        return text + " is not a seed; seeds are whole numbers from 0 to " +
               std::to_string(std::numeric_limits<uint32_t>::max());
    },
    "0..4294967295");

void TickHeadless(int frames) {
    for (int i = 0; i < frames; ++i)
        engine::Engine::Get().Tick(static_cast<float>(kFrameSeconds));
}

// One frame of the game in the window: the tick draws the game's frame and builds the GUI pass; the pass goes
// over the frame, which is shown once.
void TickShown(float seconds, engine::ImGuiBackend& gui) {
    engine::Engine::Get().Tick(seconds);
    gui.ShowOverGame();
}

// A screenshot run ticks fixed frames, so the picture does not depend on the machine's speed.
int RunScreenshot(engine::SdlWindow& window, engine::SdlInputPump& input, engine::ImGuiBackend& gui,
                  const WindowOptions& options) {
    for (int i = 0; i < options.frames && input.Pump(); ++i)
        TickShown(static_cast<float>(kFrameSeconds), gui);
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
    if (options.play.stage > 0) {
        if (LaunchSeams::StartSdk) LaunchSeams::StartSdk();
        BattleScene::EnterStage(*ctrl, options.play.stage);
    } else {
        GameScene::Launch();
    }
    return ctrl;
}

// The autoplay's fixed frames shown at the pace of real time; closing the window stops the run.
AutoplayFrameObserver Watched(engine::SdlInputPump& input, engine::ImGuiBackend& gui) {
    return [&input, &gui, due = engine::SdlWindow::Now()]() mutable {
        gui.ShowOverGame();
        due += kFrameSeconds;
        engine::SdlWindow::Sleep(due - engine::SdlWindow::Now());
        return input.Pump();
    };
}

// Headless there is no player: the overlay is written as lines and its start button pressed. The wait is
// bounded; the update's own requests time out well before.
constexpr double kLongestHeadlessUpdateSeconds = 300;

// The update scene in real time, then the start's data checks on what it chose; the exit code (0: go on).
int RunUpdate(const WindowOptions& options, engine::SdlInputPump* input) {
    UpdateScene::Begin(options.updateServer);
    double last = engine::SdlWindow::Now();
    auto frame = [&] {
        if (input != nullptr && !input->Pump()) return false;
        const double now = engine::SdlWindow::Now();
        engine::Engine::Get().Tick(static_cast<float>(now - last));
        last = now;
        engine::SdlWindow::Sleep(kFrameSeconds - (engine::SdlWindow::Now() - now));
        return true;
    };
    const bool handed = UpdateScene::Run(frame, &engine::SdlWindow::Now, kLongestHeadlessUpdateSeconds);
    engine::GuiPass::Main().SetBackend(nullptr);
    if (!handed) {
        std::fputs("zumzum: the update did not hand over to the game\n", stderr);
        return 1;
    }
    return static_cast<int>(CheckGameData());
}

// The pack checker's scene in real time until its pass ends; 1 when a download failed or it did not end.
int RunPackChecker(const WindowOptions& options) {
    engine::GuiPass::Main().SetBackend(
        std::make_unique<engine::TextLinesGui>(stdout, "pack checker: ", false));
    if (ResourceLoadType* settings = ResourceLoadType::i()) settings->AndroidURL = options.updateServer;
    CheakCrateonVersion* checker = CheakCrateonVersion::Create();
    engine::Ref<CheakCrateonVersion> alive(checker);
    const double until = engine::SdlWindow::Now() + kLongestHeadlessUpdateSeconds;
    double last = engine::SdlWindow::Now();
    while (alive != nullptr && !alive->m_finished && engine::SdlWindow::Now() < until) {
        const double now = engine::SdlWindow::Now();
        engine::Engine::Get().Tick(static_cast<float>(now - last));
        last = now;
        engine::SdlWindow::Sleep(kFrameSeconds);
    }
    engine::Engine::Get().Tick(static_cast<float>(kFrameSeconds));
    engine::GuiPass::Main().SetBackend(nullptr);
    return alive != nullptr && alive->m_finished && alive->m_failed == 0 ? 0 : 1;
}

// The developer panel, kept across scene loads, drawn over the game while shown; its keys show and hide it.
void AddDevPanel(bool open) {
    engine::GameObject* holder = engine::GameObject::Create("DevAssistantGUI");
    engine::Object::DontDestroyOnLoad(holder);
    holder->AddComponent<DevAssistantGUI>()->isShow = open;
}

void RunUntilClosed(engine::SdlInputPump& input, engine::ImGuiBackend& gui) {
    double last = engine::SdlWindow::Now();
    while (input.Pump()) {
        const double now = engine::SdlWindow::Now();
        TickShown(static_cast<float>(now - last), gui);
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
        ->check(CLI::Range(0, std::numeric_limits<int>::max()));
    app.add_option("--stage", options.stage, "The stage to play, from 1 to the level table's last");
    app.add_option_function<uint32_t>(
           "--seed",
           [&options](uint32_t seed) {
               options.play.seed = seed;
               options.seeded = true;
           },
           "Seeds the random generator of the battle")
        ->check(kSeedNumber);
    app.add_flag(
           "--autoplay", options.autoplay,
           "Play --stage (or, without it, from the launch) to its result, one line per turn; shown in the "
           "window unless --headless (exit 3: neither passed nor lost)")
        ->excludes("--screenshot");
    app.add_option_function<std::string>(
           "--update-server",
           [&options](const std::string& url) {
               options.update = true;
               options.updateServer = url;
           },
           "Start in the update scene against this update server (a base address; empty: the built-in "
           "resources)")
        ->excludes("--stage");
    app.add_flag(
           "--check-packs", options.checkPacks,
           "Bring the device's packs up to date with the stand-alone pack checker against --update-server "
           "(exit 1 when a download failed), then end")
        ->needs("--update-server")
        ->excludes("--autoplay");
    app.add_flag("--test-store", options.play.testStore,
                 "With --autoplay: the player's store is a test store, so the autoplay may give itself the "
                 "diamonds of a revive it takes (on any other store it declines what it cannot afford)")
        ->needs("--autoplay");
    app.add_flag(
        "--dev", options.dev,
        "Start with the developer panel open (in the window; Escape, Return or Space shows and hides "
        "it)");
}

bool ResolveStage(WindowOptions& options) {
    if (options.stage.empty()) return true;
    const int last = LastStage();
    const std::optional<int> stage = WholeNumber<int>(options.stage);
    if (stage && *stage >= 1 && *stage <= last) {
        options.play.stage = *stage;
        return true;
    }
    std::fprintf(stderr,
                 "zumzum: --stage %s: there is no such stage; the stages are 1 to %d (the level table)\n",
                 options.stage.c_str(), last);
    return false;
}

int RunWindowLoop(const WindowOptions& options) {
    if (options.checkPacks) return RunPackChecker(options);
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
        if (options.update) {
            engine::GuiPass::Main().SetBackend(
                std::make_unique<engine::TextLinesGui>(stdout, "update: ", true));
            if (int failed = RunUpdate(options, nullptr); failed != 0) return failed;
        }
        GameCtrl* ctrl = OpenGame(options);
        if (ctrl == nullptr) return 1;
        if (options.autoplay) return AutoplayRun::PlayOn(*ctrl, options.play, stdout);
        TickHeadless(options.frames);
        return 0;
    }
    engine::SdlInputPump input(*window);
    if (options.update) {
        engine::GuiPass::Main().SetBackend(
            std::make_unique<engine::ImGuiBackend>(*window, engine::FindFontFile(engine::kGameFontFamily)));
        if (int failed = RunUpdate(options, &input); failed != 0) return failed;
    }
    GameCtrl* ctrl = OpenGame(options);
    if (ctrl == nullptr) return 1;
    const std::string font = engine::FindFontFile(engine::kGameFontFamily);
    auto renderer = std::make_unique<engine::SdlRenderer>(*window, GameSprites(), font);
    renderer->LeavePresentToGui();
    engine::RenderOutput& output = engine::RenderOutput::Main();
    output.SetBackend(std::move(renderer));
    auto gui = std::make_unique<engine::ImGuiBackend>(*window, font, engine::ImGuiBackend::Layer::OverGame);
    engine::ImGuiBackend& shown = *gui;
    engine::GuiPass::Main().SetBackend(std::move(gui));
    AddDevPanel(options.dev);
    int code = 0;
    if (screenshot) {
        code = RunScreenshot(*window, input, shown, options);
    } else {
        engine::SdlAudioBackend::Install();
        if (options.autoplay)
            code = AutoplayRun::PlayOn(*ctrl, options.play, stdout, Watched(input, shown));
        else
            RunUntilClosed(input, shown);
    }
    engine::GuiPass::Main().SetBackend(nullptr);
    output.SetBackend(nullptr);
    return code;
}

}  // namespace zumzum
