#pragma once
// Moves its object `layer` levels up the hierarchy one physics step after its first frame, keeping its
// world position, then removes itself.
#include "engine/core/Component.h"

namespace zumzum {

class ParentMoveUp : public engine::Behaviour {
  public:
    int layer = 0;

  protected:
    void Start() override;

  private:
    void MoveUp();
};

}  // namespace zumzum
