#pragma once
// A click shield that removes itself: Dur(dur) destroys its object dur seconds of game time later.
#include "engine/core/Component.h"

namespace zumzum {

class OnClickShield : public engine::Behaviour {
  public:
    void Dur(float dur);

  private:
    void Remove();
};

}  // namespace zumzum
