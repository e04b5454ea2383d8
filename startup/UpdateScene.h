#pragma once
// The update scene run before the game scene: it ticks in real time until the update has handed over to
// "zumzumScene", whose objects the caller builds.
#include <functional>
#include <string>

namespace zumzum {

class UpdateScene {
  public:
    /// Points the update at `server` (a base address; empty: none), registers the game scene and starts
    /// the update component in the active scene.
    static void Begin(const std::string& server);
    /// Whether the game scene has been loaded.
    static bool Handed();
    /// Runs `frame` (one tick; false stops) until the hand-over, or until `longestSeconds` of `now()` have
    /// passed; true when handed over.
    static bool Run(const std::function<bool()>& frame, const std::function<double()>& now,
                    double longestSeconds);
};

}  // namespace zumzum
