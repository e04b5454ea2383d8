#pragma once
// The back key (Escape on the desktop): when it goes down, the object carrying this component is destroyed,
// and nothing else; the game keeps running and no panel closes.
#include "engine/core/Component.h"

namespace zumzum {

class GameExitManager : public engine::Behaviour {
  protected:
    void Update() override;
};

}  // namespace zumzum
