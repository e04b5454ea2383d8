#pragma once
// Base of the components that size or place rectangles (layout groups, content size fitters). Every frame
// after Update, the top-most enabled controller of a tree lays out that whole tree (see LayoutRebuilder).
#include "engine/core/Component.h"

namespace engine {

class LayoutController : public Behaviour {
  protected:
    LayoutController() = default;
    LayoutController(const LayoutController& other) = default;

    void LateUpdate() override;
};

}  // namespace engine
