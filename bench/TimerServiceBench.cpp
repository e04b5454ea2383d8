// One frame pass of the timer service holding 10,000 entries, against a frame with the service empty.
//
// The entries are spread the way a busy battle screen holds them: 2,000 loops (half calling every frame, half
// waiting), 2,000 per-frame loops, 1,000 unscaled delays and 1,000 restartable delays (both waiting),
// 2,000 indexed loops calling every frame, 1,000 value tweens and 1,000 increment tweens, over 100 owners.
#include <benchmark/benchmark.h>

#include <climits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/Engine.h"
#include "foundation/timers/DelayFunction.h"

namespace {

using zumzum::DelayFunction;

// Callback target that does almost no work, so the measured time is mostly the service's own.
struct Sink {
    float total = 0;
    void Tick() { total += 1; }
    void Index(int index) { total += static_cast<float>(index); }
    void Value(float value) { total += value; }
};

constexpr float kFrame = 1.0f / 60.0f;
// In seconds, as kFrame is: at 60 frames a second it takes 60 million frames to pass, so entries
// waiting this long don't come due during a run.
constexpr float kForever = 1e6f;

// Adds 10,000 entries, each bound to its own sink. The caller must pass at least that many sinks,
// since the index is not checked, and at least one owner, since the index is taken modulo their
// count.
void FillService(std::vector<Sink>& sinks, const std::vector<engine::GameObject*>& owners) {
    size_t next = 0;
    auto sink = [&] { return &sinks[next++]; };
    // Argument evaluation order is unspecified, so this may read the counter before or after
    // sink() advances it: the first entry gets owner 0 or owner 1. Either way the entries rotate
    // evenly, 100 to each of 100 owners.
    auto owner = [&] { return owners[next % owners.size()]; };
    auto voidOf = [](Sink* s) { return DelayFunction::VoidDelegate::bind<&Sink::Tick>(s); };
    auto floatOf = [](Sink* s) { return DelayFunction::FloatDelegate::bind<&Sink::Value>(s); };
    for (int i = 0; i < 1000; ++i)
        DelayFunction::Static_RunFunctionLoop(voidOf(sink()), owner(), 0, 0);
    for (int i = 0; i < 1000; ++i)
        DelayFunction::Static_RunFunctionLoop(voidOf(sink()), owner(), kForever, kForever);
    for (int i = 0; i < 2000; ++i)
        DelayFunction::Static_RunFunctionLoopUpdate(voidOf(sink()), owner(), -1);
    for (int i = 0; i < 1000; ++i)
        DelayFunction::Static_RunFunctionForSecondsUnscaledTime(voidOf(sink()), owner(), kForever);
    for (int i = 0; i < 1000; ++i)
        DelayFunction::Static_RunFunctionInfiniteDelay(voidOf(sink()), owner(), kForever);
    // The interval is far shorter than a frame, so these are due on every frame.
    for (int i = 0; i < 2000; ++i)
        DelayFunction::Static_RunFunctionLoopCallBackIndex(
            DelayFunction::IntDelegate::bind<&Sink::Index>(sink()), owner(), INT_MAX, 1e-6f, 0, {});
    for (int i = 0; i < 1000; ++i)
        DelayFunction::static_ProgressFunction(floatOf(sink()), {}, owner(), 0, 1, kForever, 0, nullptr,
                                               false);
    for (int i = 0; i < 1000; ++i)
        DelayFunction::static_DeltaFunction(floatOf(sink()), {}, owner(), kForever, 0, nullptr, false);
}

// Both benchmarks build the same service, owners and sinks and differ only in the fill, so
// subtracting the empty time from the filled one leaves the cost of the entries.
void RunFrames(benchmark::State& state, bool filled) {
    engine::Engine::Reset();
    DelayFunction* service = engine::GameObject::Create("DelayFunction")->AddComponent<DelayFunction>();
    std::vector<engine::GameObject*> owners;
    for (int i = 0; i < 100; ++i)
        owners.push_back(engine::GameObject::Create("owner"));
    // Sized once up front, because the delegates keep raw pointers into it and growing the vector
    // would leave them dangling.
    std::vector<Sink> sinks(10000);
    if (filled) FillService(sinks, owners);
    engine::Engine::Get().Tick(kFrame);  // starts the service and registers the tweens
    for (auto _ : state)
        engine::Engine::Get().Tick(kFrame);
    // Read after the loop but before Reset takes the service away. Entries that ended during the
    // run would pull the figure below 10,000.
    state.counters["entries"] = static_cast<double>(
        service->m_LoopFun.size() + service->m_LoopFunUpdate.size() + service->m_LoopFunUnscaledTime.size() +
        service->m_LoopFunIndex.size() + service->m_InfiniteDelayFunction.size() +
        service->m_ProgressFunction.size() + service->m_DeltaFunction.size());
    // Clears the world while the sinks bound to its entries are still alive; they are destroyed on
    // return.
    engine::Engine::Reset();
}

void BM_TimerServiceFrame10k(benchmark::State& state) {
    RunFrames(state, true);
}
void BM_TimerServiceFrameEmpty(benchmark::State& state) {
    RunFrames(state, false);
}

}  // namespace

BENCHMARK(BM_TimerServiceFrame10k)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TimerServiceFrameEmpty)->Unit(benchmark::kMicrosecond);
