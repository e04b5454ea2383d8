#pragma once
// Runs the tweens in the engine's tween phase. It owns every tween not nested in a sequence; handles reach a
// tween by its id, so a handle to a finished or dropped tween finds nothing. A tween made before the phase
// runs in it the same frame; one made during the phase (by a callback) first runs the next frame.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/time/Engine.h"
#include "engine/tween/TweenState.h"

namespace engine {

class TweenModule final : public EngineModule {
  public:
    static TweenModule& Get() { return Engine::Get().Module<TweenModule>(); }
    TweenModule();
    ~TweenModule() override;

    /// Takes a new tween and plays it from the next pass on.
    TweenState& Add(std::unique_ptr<TweenState> tween);
    /// The live tween with this id, nested ones included; null once it was finished, killed or dropped.
    TweenState* Find(uint64_t id) const;
    /// Hands a tween over to a sequence; null when it is not a playing tween of its own (already nested,
    /// finished or unknown).
    std::unique_ptr<TweenState> Release(uint64_t id);
    /// A fresh id, never handed out before in this run.
    static uint64_t NextId();
    /// Called by a tween as it is freed.
    static void Forget(uint64_t id);
    /// Playing tweens owned here (not nested).
    size_t Count() const;

    void RunTweens() override;

  private:
    void Step(TweenState& tween);

    std::unordered_map<uint64_t, TweenState*> index_;
    std::vector<std::unique_ptr<TweenState>> tweens_;
    std::vector<std::unique_ptr<TweenState>> added_;  ///< made during a pass
    bool running_ = false;
};

}  // namespace engine
