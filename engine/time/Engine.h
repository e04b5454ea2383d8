#pragma once
// The frame loop. One Tick(realDt) runs a whole frame in a fixed order; platform modules (physics, input and
// UI events, HTTP, tweens, rendering) hook into their phase. Headless runs and tests drive Tick themselves.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {

/// A platform service that runs in phases of the frame. Created on first use, freed by Engine::Reset.
class EngineModule {
  public:
    virtual ~EngineModule() = default;
    /// Before the behaviours' FixedUpdate, once per fixed step.
    virtual void BeforeFixedStep() {}
    /// After the behaviours' FixedUpdate, once per fixed step.
    virtual void FixedStep() {}
    /// Before Update: input and UI event dispatch.
    virtual void DispatchInput() {}
    /// After Update, before the routines resume (completes HTTP requests, say).
    virtual void BeforeRoutines() {}
    /// After the routines.
    virtual void RunTweens() {}
    /// After LateUpdate; the window build draws here.
    virtual void Render() {}
};

class Engine {
  public:
    static Engine& Get();
    /// A fresh world: every object, routine and module freed, clocks back at 0, time scale 1.
    static void Reset();

    /// Runs one frame: clocks; pending Starts; fixed steps (modules, FixedUpdate, modules, WaitFixedStep);
    /// input; Update; routines; tweens; LateUpdate; render; end-of-frame routines; destroy flush; scene load.
    void Tick(float realDt);

    template <class M>
    M& Module() {
        auto it = moduleIndex_.find(std::type_index(typeid(M)));
        if (it != moduleIndex_.end()) return static_cast<M&>(*modules_[it->second]);
        modules_.push_back(std::make_unique<M>());
        moduleIndex_.emplace(std::type_index(typeid(M)), modules_.size() - 1);
        return static_cast<M&>(*modules_.back());
    }
    RoutineScheduler& routines() { return routines_; }

  private:
    template <class Phase>
    void ForEachModule(Phase phase);

    RoutineScheduler routines_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    std::unordered_map<std::type_index, size_t> moduleIndex_;
};

}  // namespace engine
