#include "battle/buffs/BuffTypes.h"

#include "battle/buffs/BuffSystem.h"
#include "engine/assets/ComponentRegistry.h"

namespace zumzum {

void RegisterBuffTypes() {
    // The bags belong to one battle's pieces and come from the balls' hits, never from a template.
    engine::ComponentRegistry::Get().Register<BuffSystem>("BuffSystem");
}

}  // namespace zumzum
