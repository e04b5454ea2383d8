#pragma once
// A scene component without behaviour.
#include "engine/core/Component.h"

namespace zumzum {

class StartScene : public engine::Behaviour {
  public:
    static void Initialize() {}
};

}  // namespace zumzum
