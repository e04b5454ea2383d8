// The fixed step with the game's own balls in flight: each ball moves, predicts its next contact and
// bounces or deals its damage, on an empty board, a half-filled one (a checkerboard) and a full one. The
// balls stay in flight for the whole run. Besides the time per step, the time per circle cast the step ran
// (all of the step's time shared out).
#include <benchmark/benchmark.h>

#include <vector>

#include "BattleBenchScene.h"
#include "battle/GameCtrl.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/time/Engine.h"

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
    const uint64_t castsBefore = engine::Physics2D().castCount();
    for (auto _ : state)
        BattleBenchScene::FlightStep(*ctrl);
    const auto casts = static_cast<double>(engine::Physics2D().castCount() - castsBefore);
    state.counters["casts_per_step"] = casts / static_cast<double>(state.iterations());
    state.counters["per_cast"] =
        benchmark::Counter(casts, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["in_flight_at_end"] = BattleBenchScene::InFlight(balls);
    state.counters["per_ball"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::Engine::Reset();
}
BENCHMARK(BM_FixedStep_RealBalls)
    ->ArgNames({"balls", "board"})
    ->ArgsProduct({{1, 10, 50, 200, 500},
                   {static_cast<int64_t>(BattleBenchScene::Board::kEmpty),
                    static_cast<int64_t>(BattleBenchScene::Board::kHalf),
                    static_cast<int64_t>(BattleBenchScene::Board::kFull)}});

}  // namespace
}  // namespace zumzum
