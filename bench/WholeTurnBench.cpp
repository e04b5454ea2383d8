// One whole turn of a battle with 200 balls on a full board: the launch, every ball's flight and return, the
// pick-up, both attack phases, the move pipeline and the layer step, up to the next turn's start. The pieces
// neither die nor move and the stage stays at its first layer, so every turn plays like the one before.
#include <benchmark/benchmark.h>

#include "BattleBenchScene.h"
#include "battle/GameCtrl.h"
#include "battle/balls/BallSystem.h"
#include "battle/board/GameData.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "startup/autoplay/BoardHash.h"

namespace zumzum {
namespace {

void BM_WholeTurn_FullBoard(benchmark::State& state) {
    if (!BattleBenchScene::Started(state)) return;
    const int balls = static_cast<int>(state.range(0));
    GameCtrl* ctrl = BattleBenchScene::Battle(balls, BattleBenchScene::Board::kFull);
    if (ctrl == nullptr) {
        state.SkipWithError("the battle did not reach its first turn");
        return;
    }
    const long frameBefore = engine::Time::frameCount();
    const int layer = GameData::CurStageLayer;
    for (auto _ : state) {
        // Held at its first layer, the stage never reaches its last one and ends in a pass.
        GameData::CurStageLayer = layer;
        // What a release on the touch pad does.
        ctrl->SetCanShoot(false);
        ctrl->LanuchBall(BattleBenchScene::Aim());
        if (!BattleBenchScene::RunUntilCanShoot(*ctrl)) {
            state.SkipWithError("the turn did not end");
            break;
        }
    }
    state.counters["frames_per_turn"] = benchmark::Counter(
        static_cast<double>(engine::Time::frameCount() - frameBefore), benchmark::Counter::kAvgIterations);
    state.counters["balls"] = BallSystem::Instance()->TotalBallCount();
    state.counters["pieces"] = static_cast<double>(BoardHash::Anchors().size());
    engine::Engine::Reset();
}
BENCHMARK(BM_WholeTurn_FullBoard)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zumzum
