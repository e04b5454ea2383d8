/*
 * Puts the thunder line component into the global registry under a text name.
 */
#include "battle/effects/EffectTypes.h"

#include "battle/effects/ThunderLine.h"
#include "engine/assets/ComponentRegistry.h"

namespace zumzum {

void RegisterEffectTypes() {
    engine::ComponentRegistry::Get().Register<ThunderLine>("ThunderLine");
}

}  // namespace zumzum
