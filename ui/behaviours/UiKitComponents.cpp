#include "ui/behaviours/UiKitComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "foundation/core/AniTransition.h"
#include "foundation/core/AniTransitionHide.h"
#include "foundation/core/IgnoreTransition.h"
#include "ui/widgets/UICanvas.h"

namespace zumzum {

void RegisterUiKitComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    registry.Register<AniTransition>("AniTransition");
    registry.Register<AniTransitionHide>("AniTransitionHide");
    registry.Register<IgnoreTransition>("IgnoreTransition");
    registry.Register<UICanvas>("UICanvas");
}

}  // namespace zumzum
