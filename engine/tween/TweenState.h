#pragma once
// The timeline every tween and sequence shares: a delay, then a number of loops of one duration. GoTo moves
// it forward to a time since its start and renders what that time shows; Rewind takes it back to its start.
#include <cstdint>
#include <functional>

namespace engine {

enum class LoopType {
    Restart,  ///< every loop plays from the start again
    Yoyo,     ///< every second loop plays backwards (tweens only; sequences restart)
};

class TweenState {
  public:
    explicit TweenState(uint64_t id);
    virtual ~TweenState();
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;

    uint64_t Id() const { return id_; }
    /// Seconds of one loop.
    virtual float Duration() const = 0;
    /// Delay and every loop; infinity when the loops never end.
    float FullDuration() const;
    /// False once any object the tween is bound to was freed.
    virtual bool TargetsAlive() const = 0;

    /// Forward to `elapsed` seconds since the start (the delay included): starts, loops, renders and, at the
    /// end, completes (the completion callback runs once).
    void GoTo(float elapsed);
    /// Back to the start: what has started shows its start values again; the delay runs again.
    void Rewind();

    float elapsed() const { return elapsed_; }
    bool complete() const { return complete_; }

    float delay = 0;
    /// Loops to play; -1 for endless.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    /// Unscaled tweens follow real time and ignore the time scale.
    bool unscaled = false;
    std::function<void()> onComplete;
    /// Killed tweens are dropped at the next pass without running anything more.
    bool killed = false;
    /// Inside a sequence, which advances it; only the sequence is run by the tween phase.
    bool nested = false;

  protected:
    /// The first time the delay has passed: read the start values.
    virtual void Begin() {}
    /// Shows `position` seconds into loop `loop`.
    virtual void Render(float position, long loop) = 0;
    /// A new loop begins after loop `finished` has played to its end.
    virtual void NextLoop() {}
    /// Shows the start again (Rewind).
    virtual void RenderStart() {}

  private:
    uint64_t id_;
    float elapsed_ = 0;
    long loop_ = 0;
    bool started_ = false;
    bool complete_ = false;
};

}  // namespace engine
