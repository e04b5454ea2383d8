#pragma once
// The launch in the game scene: the wipe the developer settings ask for, the launch loading bar, and two
// calls counted in fixed steps from its creation: the SDK start with the start-up user properties and the
// login events after 20, the first screen after 40. Both are owned by the launch object and dropped when it
// is gone.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zumzum {

class LaunchScript : public engine::Behaviour {
  public:
    static constexpr int kSdkSteps = 20;
    static constexpr int kFirstScreenSteps = 40;

    /// The launch component of the scene; null until one is created.
    static inline engine::Ref<LaunchScript> _instance;

    /// A launch object at the scene root; the timer service and the UI layer roots must exist already.
    static LaunchScript* Create();
    /// The first screen (LaunchSeams::OpenFirstScreen).
    void Init();

  protected:
    void Awake() override;

  private:
    /// The SDK start; the user properties "GameVersion", "OpenNum" (the raised count of starts),
    /// "PhoneModel", "OSVersion", "NowVersion"; "Start_Login", after which the first start is over; on the
    /// game day's first start "LoginDaily_Firstday" and "PlayDays" (the raised count of days).
    void InitSDK();
};

}  // namespace zumzum
