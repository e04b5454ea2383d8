// The fixed step with the game's own balls in flight: each ball moves, predicts its next contact and
// bounces or deals its damage, on a half-filled board (a checkerboard) and on a full one. The balls stay in
// flight for the whole run.
#include <benchmark/benchmark.h>

#include <vector>

#include "BattleBenchScene.h"
#include "battle/GameCtrl.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace zumzum {
namespace {

void BM_FixedStep_RealBalls(benchmark::State& state) {
    if (!BattleBenchScene::Started(state)) return;
    const int count = static_cast<int>(state.range(0));
    GameCtrl* ctrl = BattleBenchScene::Battle(count, static_cast<BattleBenchScene::Board>(state.range(1)));
    const std::vector<Ball*> balls =
        ctrl != nullptr ? BattleBenchScene::LaunchForGood(*ctrl) : std::vector<Ball*>{};
    if (balls.empty()) {
        state.SkipWithError("the battle did not reach its first turn");
        return;
    }
    for (auto _ : state) {
        engine::Engine::Get().Tick(engine::Time::kFixedDeltaTime);
        ctrl->StopTriggerBackBall();
    }
    state.counters["in_flight_at_end"] = BattleBenchScene::InFlight(balls);
    state.counters["per_ball"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::Engine::Reset();
}
BENCHMARK(BM_FixedStep_RealBalls)
    ->ArgNames({"balls", "board"})
    ->ArgsProduct({{200},
                   {static_cast<int64_t>(BattleBenchScene::Board::kHalf),
                    static_cast<int64_t>(BattleBenchScene::Board::kFull)}});

}  // namespace
}  // namespace zumzum
