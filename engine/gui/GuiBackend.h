#pragma once
// What carries out one GUI pass: the pass begins, the drawers place their elements, the pass ends.
#include "engine/gui/Gui.h"

namespace engine {

class GuiBackend : public Gui {
  public:
    virtual void BeginPass() {}
    virtual void EndPass() {}
};

}  // namespace engine
