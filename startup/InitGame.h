#pragma once
// The game scene's start-up component, created after the launch component: the configuration manager (in
// pack mode it fetches the pack dependency manifest on the launch component) and the preload of every
// resource the index holds.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zumzum {

class InitGame : public engine::Behaviour {
  public:
    static constexpr int kTargetFrameRate = 60;

    /// The start-up component; nothing reads it.
    static inline engine::Ref<InitGame> getInstance;

    /// An object "InitGame" at the scene root carrying the component.
    static InitGame* Create();

  protected:
    void Awake() override;
};

}  // namespace zumzum
