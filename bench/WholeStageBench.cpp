// A whole stage played headless by the autoplay, from the battle scene's build to the result; the start-up
// checks run once before the first iteration and are not counted.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "BattleBenchScene.h"
#include "engine/time/Engine.h"
#include "startup/autoplay/AutoplayRun.h"

namespace zumzum {
namespace {

void BM_WholeStageHeadless(benchmark::State& state) {
    if (!BattleBenchScene::Started(state)) return;
    std::FILE* sink = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        engine::Engine::Reset();
        const int code =
            AutoplayRun::Run({.stage = static_cast<int>(state.range(0)), .seed = 1, .testStore = true}, sink);
        if (code != AutoplayRun::kFinished) state.SkipWithError("the stage did not end in a pass or a loss");
    }
    std::fclose(sink);
}
BENCHMARK(BM_WholeStageHeadless)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zumzum
