#pragma once
// The autoplay's hand on the battle's panels, through the input queue as a player's finger: taps where the
// stage tutorial asks, a stopped reel of an open skill pick (the reel the seed names) and the revive
// offer's buttons (an odd seed takes the revive, by video when an ad is ready, else by diamonds when the
// player has them, which only a test store is given first; without them, and on an even seed, it declines);
// and the stage result read off the result panel.
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace zumzum {

class PanelResurgence;
class PanelSelectSkill;
class PanelStageGuide;

class AutoplayPanels {
  public:
    enum class State {
        /// No panel waits for the player.
        Idle,
        /// A panel is open; a tap may have been queued for the next frame.
        Busy,
        /// A panel stayed open past the bound without the autoplay being able to answer it.
        Stuck,
    };
    /// Real frames a panel may stay open before the run is given up.
    static constexpr int kStuckFrames = 60 * 60;

    /// On a test store the autoplay gives itself the diamonds of a revive it takes; on any other it plays
    /// by the rules of the store it is given.
    explicit AutoplayPanels(uint32_t seed, bool testStore = false) : seed_(seed), testStore_(testStore) {}

    /// Looks at the open panels once a frame, before the frame is run.
    State Drive();
    /// Whether the result panel shows a pass; nullopt while it is not open.
    static std::optional<bool> ShownResult();

  private:
    void DrivePick(PanelSelectSkill& panel);
    void DriveRevive(PanelResurgence& offer);
    static void DriveTutorial(PanelStageGuide& guide);
    /// Queues a press and release at the centre of the panel's button at that path, if it has one.
    static void TapButton(const engine::Component& panel, const char* path);
    static void TapAt(engine::Vector2 screen);

    uint32_t seed_;
    bool testStore_;
    int picks_ = 0;
    int openFrames_ = 0;
};

}  // namespace zumzum
