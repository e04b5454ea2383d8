// String event bus: one post reaching 1,000 listeners, and 1,000 instances registering and removing their
// event group.
#include <benchmark/benchmark.h>

#include <any>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/Engine.h"
#include "foundation/events/DispathMethod.h"

namespace {

using zumzum::DispathMethod;

constexpr int kListeners = 1000;
constexpr const char* kGroup = "BenchListenerEventGroup";

class BenchListener : public engine::Behaviour {
  public:
    // Expects the payload to hold exactly an int; any_cast throws std::bad_any_cast for another
    // type, even long.
    void OnHeard(const std::any& payload) { heard += std::any_cast<int>(payload); }
    // Builds a new delegate on each call, bound to the same object and method, so registering and
    // removing pass separate but equivalent values.
    DispathMethod::MethodDelgate Heard() {
        return DispathMethod::MethodDelgate::bind<&BenchListener::OnHeard>(this);
    }
    long heard = 0;
};

// Starts from a fresh world. The listeners belong to that world, so the returned pointers are not
// the caller's to delete and must not be used after the next Reset.
std::vector<BenchListener*> MakeListeners() {
    engine::Engine::Reset();
    std::vector<BenchListener*> listeners;
    listeners.reserve(kListeners);
    for (int i = 0; i < kListeners; ++i)
        listeners.push_back(engine::GameObject::Create("listener")->AddComponent<BenchListener>());
    return listeners;
}

void BM_PostToThousandListeners(benchmark::State& state) {
    const auto listeners = MakeListeners();
    for (BenchListener* listener : listeners)
        DispathMethod::registerEvent("Bench.Post", listener->Heard());
    // Built once outside the loop, which keeps the making of the std::any out of the timing.
    const std::any payload = 1;
    for (auto _ : state)
        DispathMethod::dispathEvent("Bench.Post", payload);
    // Counts deliveries, not posts: 10 iterations report 10,000 items.
    state.SetItemsProcessed(state.iterations() * kListeners);
    // Has to come before Reset, while the listener pointers are still valid.
    for (BenchListener* listener : listeners)
        DispathMethod::removeEvent("Bench.Post", listener->Heard());
    engine::Engine::Reset();
}
BENCHMARK(BM_PostToThousandListeners);

void BM_RegisterAndRemoveThousandByGroup(benchmark::State& state) {
    const auto listeners = MakeListeners();
    for (auto _ : state) {
        for (BenchListener* listener : listeners)
            DispathMethod::registerEvent2(kGroup, "Bench.Group", listener->Heard());
        // Removes by group and listener, without the event name. Undoing the registrations in the
        // same iteration lets the next one start from the same state.
        for (BenchListener* listener : listeners)
            DispathMethod::removeEvent2(kGroup, listener);
    }
    state.SetItemsProcessed(state.iterations() * kListeners);
    engine::Engine::Reset();
}
BENCHMARK(BM_RegisterAndRemoveThousandByGroup);

}  // namespace
