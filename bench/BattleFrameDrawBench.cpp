// One frame of a battle drawn into a hidden window: 200 balls in flight over a full board, the head-up
// display on top. Measured three ways: the draw list alone (the scene walked and sorted), the frame drawn and
// shown through SDL, and a whole frame (input, fixed steps, updates and the drawing). Skips without a
// display. The drawn frame also reports the window's memory, split by what holds it.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BattleBenchScene.h"
#include "ResidentMemory.h"
#include "battle/GameCtrl.h"
#include "engine/render/BuildDrawList.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderOutput.h"
#include "engine/sdl/FontLookup.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/time/Engine.h"
#include "startup/GameSprites.h"
#include "ui/panels/BattlePanels.h"
#include "ui/panels/PanelGame.h"

namespace zumzum {
namespace {

constexpr int kBalls = 200;
/// Frames after the launch before measuring: the spread has left the launcher and fills the board's height.
constexpr int kSpreadFrames = 90;

enum class Measure { kDrawList, kDrawn, kWholeFrame };

void BM_BattleFrame_FullBoard(benchmark::State& state) {
    if (!BattleBenchScene::Started(state)) return;
    std::unique_ptr<engine::SdlWindow> window = engine::SdlWindow::Open({.title = "bench", .hidden = true});
    if (!window) {
        state.SkipWithError("no display for the window");
        return;
    }
    GameCtrl* ctrl = BattleBenchScene::Battle(kBalls, BattleBenchScene::Board::kFull);
    const std::vector<Ball*> balls =
        ctrl != nullptr ? BattleBenchScene::LaunchForGood(*ctrl) : std::vector<Ball*>{};
    if (balls.empty() || !BattlePanels::Shared().Hud()) {
        state.SkipWithError("the battle did not reach its first turn");
        return;
    }
    for (int i = 0; i < kSpreadFrames; ++i)
        BattleBenchScene::FlightStep(*ctrl);
    engine::RenderOutput& output = engine::RenderOutput::Main();
    auto renderer = std::make_unique<engine::SdlRenderer>(*window, GameSprites(),
                                                          engine::FindFontFile(engine::kGameFontFamily));
    const engine::SdlRenderer& drawer = *renderer;
    output.SetBackend(std::move(renderer));
    const engine::DrawList before = engine::BuildDrawList(engine::Camera::main());

    switch (static_cast<Measure>(state.range(0))) {
        case Measure::kDrawList:
            for (auto _ : state)
                benchmark::DoNotOptimize(engine::BuildDrawList(engine::Camera::main()));
            break;
        case Measure::kDrawn:
            for (auto _ : state)
                output.Render();
            break;
        case Measure::kWholeFrame:
            for (auto _ : state)
                BattleBenchScene::FlightStep(*ctrl);
            break;
    }
    state.counters["draw_commands"] = static_cast<double>(before.commands.size());
    if (static_cast<Measure>(state.range(0)) == Measure::kDrawn) {
        // Where the window's memory goes once the frame has been drawn (megabytes).
        const ResidentMemory memory = ResidentMemory::Now();
        state.counters["mesh_calls"] = drawer.lastMeshCalls();
        state.counters["rss_MB"] = memory.total;
        state.counters["gl_files_MB"] = memory.glDriverFiles;
        state.counters["other_files_MB"] = memory.otherFiles;
        state.counters["anon_MB"] = memory.anonymous;
        state.counters["heap_MB"] = memory.heapInUse;
        state.counters["textures_MB"] = static_cast<double>(drawer.textureBytes()) / (1024.0 * 1024.0);
    }
    state.counters["in_flight_at_end"] = BattleBenchScene::InFlight(balls);
    // The renderer draws on the window, so it goes first.
    output.SetBackend(nullptr);
    engine::Engine::Reset();
}
BENCHMARK(BM_BattleFrame_FullBoard)
    ->ArgName("measure")
    ->Arg(static_cast<int64_t>(Measure::kDrawList))
    ->Arg(static_cast<int64_t>(Measure::kDrawn))
    ->Arg(static_cast<int64_t>(Measure::kWholeFrame))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zumzum
