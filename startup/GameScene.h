#pragma once
// The game scene "zumzumScene" in its required order: the timer service and the UI layer roots, the battle,
// then the launch component, the start-up component after it, and the back-key handler.
namespace zumzum {

class GameCtrl;

class GameScene {
  public:
    /// Builds the scene and starts the launch; the battle's controller, or null (logged) when the battle
    /// scene cannot be built (then nothing is launched).
    static GameCtrl* Launch();
};

}  // namespace zumzum
