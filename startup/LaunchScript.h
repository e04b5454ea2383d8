#pragma once
// The launch in the game scene: the launch loading bar at once, then, 40 fixed steps later, the first
// screen. The home screen is not built, so the first screen is always a battle: stage 1 while the player
// has not finished the first launch's tutorial, else the stage of Data.HomeLevelIndex (the frontier stage
// when none was picked). The SDK start and the wipe asked by the settings are not built.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zumzum {

class LaunchScript : public engine::Behaviour {
  public:
    static constexpr int kFirstScreenSteps = 40;
    static constexpr int kEnterSound = 3;

    /// The launch component of the scene; null until one is created.
    static inline engine::Ref<LaunchScript> _instance;

    /// A launch object at the scene root; the timer service and the UI layer roots must exist already.
    static LaunchScript* Create();
    /// The first screen: the battle scene entered on its stage, then sound 3. Nothing (logged) without the
    /// battle scene.
    void Init();

  protected:
    void Awake() override;
};

}  // namespace zumzum
