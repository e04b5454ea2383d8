#include "engine/ui/LayoutController.h"

#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void LayoutController::LateUpdate() {
    LayoutRebuilder::RebuildFromTopmost(*this);
}

}  // namespace engine
