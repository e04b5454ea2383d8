/*
 * Gives the renderer two callbacks, one for sprites and one for picture bytes; nothing is loaded
 * until they are called.
 */
#include "startup/GameSprites.h"

#include "foundation/resources/BuiltInResources.h"
#include "foundation/resources/LoadManager.h"

namespace zumzum {

engine::SpriteSource GameSprites() {
    return {[](std::string_view id) { return LoadManager::LoadSprite(id); },
            [](std::string_view picture) { return BuiltInResources::Store().ReadBytes(picture); }};
}

}  // namespace zumzum
