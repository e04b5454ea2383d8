#pragma once
// The screens the battle opens and what it tells them: the one way the battle reaches its panels, which sit
// above it. The scene builder sets them; until then (and in programs without screens) the battle plays on
// and shows nothing: every call below does nothing and opens nothing.
#include <functional>

#include "battle/BattleEvents.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace zumzum {

class BattleScreens {
  public:
    virtual ~BattleScreens() = default;

    /// The battle's screens from now on (not owned; nullptr: none). Returns those used before.
    static BattleScreens* Use(BattleScreens* screens);
    /// The screens in use, or the ones that show nothing.
    static BattleScreens& Current();

    /// Opens the head-up display of a battle; its pause button, or null when it cannot open.
    virtual engine::Button* OpenHud() { return nullptr; }
    /// The ball count on the display: "x" and the count.
    virtual void ShowBallCount(int /*count*/) {}
    /// Puts the ball count at a point of the display's root space.
    virtual void PlaceBallCount(engine::Vector3 /*onRoot*/) {}
    /// Fades the ball count to alpha over seconds of game time (0: at once).
    virtual void FadeBallCount(float /*alpha*/, float /*seconds*/) {}
    /// The pause panel, which freezes the game.
    virtual void OpenPause() {}
    /// The stage tutorial's steps for that many layers spawned, when there are any.
    virtual void OpenStageGuide(int /*layersSpawned*/) {}
    /// The skill pick for that many picks, which freezes the game while it is open.
    virtual void OpenSkillPick(int /*count*/) {}
    /// The revive offer; false when it cannot open. onDeclined runs once when the player declines or the
    /// countdown runs out; a revive is posted on the battle bus (resurgence).
    virtual bool OpenReviveOffer(std::function<void()> /*onDeclined*/) { return false; }
    /// The stage's result panel with what the stage gave (already granted).
    virtual void OpenResult(const StageResultArgs& /*args*/) {}
    /// Introduces a monster kind under parent.
    virtual void ShowMonsterTips(engine::Transform* /*parent*/, int /*monsterId*/) {}
    /// The layer root of the battle's rising texts; null without screens.
    virtual engine::Transform* RisingTextLayer() { return nullptr; }
    /// The battle is being left: every panel it opened, and those they opened, go at once.
    virtual void CloseBattlePanels() {}
};

}  // namespace zumzum
