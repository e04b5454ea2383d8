#pragma once
// What every tween and sequence handle offers: its settings, chained on the handle, and play control. A
// handle names its tween by id: once the tween is finished, killed or dropped with its target, the handle
// finds nothing and does nothing.
#include <cstdint>
#include <functional>

#include "engine/tween/TweenState.h"

namespace engine {

class TweenHandle {
  public:
    TweenHandle() = default;

    /// Made and neither finished, killed nor dropped with its target.
    bool IsPlaying() const;
    /// Stops it; with `complete` it first jumps to its end and runs its completion callback (an endless one
    /// only stops).
    void Kill(bool complete = false) const;
    /// Plays a playing tween again from its start, its delay included; the target shows the start values at
    /// once; also from its own completion callback. Nothing for a nested tween (its sequence plays it) or
    /// one that has finished.
    void Restart() const;
    uint64_t Id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

  protected:
    explicit TweenHandle(uint64_t id) : id_(id) {}
    /// The live tween, or null.
    TweenState* State() const;

  private:
    uint64_t id_ = 0;
};

/// The settings every kind shares, returned as the handle's own type so calls chain.
template <class Self>
class TweenSettings : public TweenHandle {
  public:
    TweenSettings() = default;

    /// Seconds of the tween's own clock before it starts and reads its start values.
    Self& SetDelay(float seconds) {
        return Set([&](TweenState& s) { s.delay = seconds < 0 ? 0 : seconds; });
    }
    /// Loops to play (-1: endless); yoyo plays every second loop backwards.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Set([&](TweenState& s) {
            s.loops = loops < 0 ? -1 : loops;
            s.loopType = type;
        });
    }
    /// True: follow real time, ignoring the time scale (it runs while the game is paused); false: scaled
    /// time.
    Self& SetUpdate(bool unscaled) {
        return Set([&](TweenState& s) { s.unscaled = unscaled; });
    }
    /// Runs once when the last loop ends; never for a tween killed or dropped with its target.
    Self& OnComplete(std::function<void()> callback) {
        return Set([&](TweenState& s) { s.onComplete = std::move(callback); });
    }

  protected:
    explicit TweenSettings(uint64_t id) : TweenHandle(id) {}
    template <class F>
    Self& Set(F change) {
        if (TweenState* state = State()) change(*state);
        return static_cast<Self&>(*this);
    }
};

}  // namespace engine
