/*
 * Runs a frame per Tick, leading the world, the modules and the routine scheduler through their
 * phases on Time's shared clock. The clock advances before any of them runs; destroyed objects,
 * scene changes and dead routines are handled after rendering. Reset empties the one Engine object
 * instead of replacing it, so references from Get stay valid.
 */
#include "engine/time/Engine.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
Engine*& CurrentEngine() {
    static Engine* engine = new Engine();
    return engine;
}
}  // namespace

Engine& Engine::Get() {
    return *CurrentEngine();
}

void Engine::Reset() {
    Engine*& engine = CurrentEngine();
    // Objects go before routines and modules, so their OnDestroy and destructors may still reach both.
    World::Reset();
    engine->routines_.Clear();
    engine->modules_.clear();
    engine->moduleIndex_.clear();
    Time::clock() = Time::Clock{};
}

template <class Phase>
void Engine::ForEachModule(Phase phase) {
    // By index: a phase may create another module.
    for (size_t i = 0; i < modules_.size(); ++i) {
        // The module keeps its address even if the phase adds another and the vector moves its
        // pointers. The added one still gets this phase, as the size is read again each round.
        EngineModule* module = modules_[i].get();
        World::SafeCall(nullptr, "module", [&] { phase(*module); });
    }
}

void Engine::Tick(float realDt) {
    World& world = World::Current();
    Time::Clock& clock = Time::clock();
    realDt = std::max(realDt, 0.0f);
    clock.frameCount++;
    clock.unscaledDeltaTime = realDt;
    clock.unscaledTime += realDt;
    // At scale 1 a 2 s hitch advances scaled time by only 1/3 s, which bounds the loop below to 16
    // or 17 fixed steps.
    clock.deltaTime = std::min(realDt, Time::kMaximumDeltaTime) * clock.timeScale;
    clock.time += clock.deltaTime;

    world.RunPendingStarts();

    clock.accumulator += clock.deltaTime;
    const double step = Time::kFixedDeltaTime;
    // The small tolerance keeps rounding from delaying a step that is due. From an empty
    // accumulator, 0.05 s runs two steps and leaves 0.01 for later frames.
    while (clock.accumulator >= step - 1e-9) {
        clock.accumulator -= step;
        clock.fixedTime += step;
        // While this is set, Time::deltaTime and Time::time answer from the fixed clock.
        clock.inFixedStep = true;
        ForEachModule([](EngineModule& m) { m.BeforeFixedStep(); });
        world.RunFixedUpdate();
        ForEachModule([](EngineModule& m) { m.FixedStep(); });
        routines_.ResumeFixedStep();
        clock.inFixedStep = false;
    }

    ForEachModule([](EngineModule& m) { m.DispatchInput(); });
    world.RunUpdate();
    ForEachModule([](EngineModule& m) { m.BeforeRoutines(); });
    routines_.ResumeFrame();
    ForEachModule([](EngineModule& m) { m.RunTweens(); });
    world.RunLateUpdate();
    ForEachModule([](EngineModule& m) { m.Render(); });
    routines_.ResumeEndOfFrame();
    world.FlushDestroyed();
    world.LoadPendingScene();
    // Comes last so that routines orphaned by the two calls above are freed in the same frame.
    routines_.Compact();
}

}  // namespace engine
