#pragma once
// A scene component that marks the lucky-gold amount: with one in the scene the amount is 500, else 1.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zumzum {

class AppConfig : public engine::Behaviour {
  public:
    AppConfig() = default;
    AppConfig(const AppConfig&) = default;

    /// The component created last; null once it is destroyed.
    static inline engine::Ref<AppConfig> getInstance;

    /// 500 while an AppConfig exists, else 1.
    static int Static_LuckGold();

  protected:
    /// Becomes getInstance.
    void Awake() override;
};

}  // namespace zumzum
