#pragma once
// A stage played with no one at the controls: the battle scene built as for the window, a synthetic
// press, drag and release on the touch pad at every turn start, one line per turn and the result.
#include <cstdint>
#include <cstdio>
#include <functional>

namespace zumzum {

struct AutoplayOptions {
    int stage = 0;
    uint32_t seed = 0;
    /// Turns after which a stage that neither passed nor lost is given up.
    int turnBound = 400;
    /// Game seconds a turn's balls may stay out with no new combo before the watchdog recalls them.
    float watchdogSeconds = 60;
    /// The store is a test store: the autoplay may give itself the diamonds of a revive it takes.
    bool testStore = false;
};

class GameCtrl;

/// Called after every frame the autoplay runs; false ends the run as unfinished.
using AutoplayFrameObserver = std::function<bool()>;

class AutoplayRun {
  public:
    static constexpr int kFinished = 0;
    static constexpr int kNotStarted = 1;
    static constexpr int kUnfinished = 3;

    /// Plays the stage on the present engine, writing the turn lines and the result to out; the exit code.
    static int Run(const AutoplayOptions& options, std::FILE* out);
    /// Plays on from the scene as it stands (a stage entered, or the launch still to enter one) to the
    /// result; the options' stage is not entered. The exit code, as Run's.
    static int PlayOn(GameCtrl& ctrl, const AutoplayOptions& options, std::FILE* out,
                      AutoplayFrameObserver afterFrame = {});
};

}  // namespace zumzum
