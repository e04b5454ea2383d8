/*
 * Loads the battle's tuning object by its type name and casts it, keeping nothing between calls,
 * so a failed load can be repeated.
 */
#include "data/settings/GameSceneConfig.h"

#include "data/settings/SettingsLoad.h"

namespace zumzum {

std::shared_ptr<GameSceneConfig> GameSceneConfig::Load() {
    return SettingsLoad::As<GameSceneConfig>(SettingsLoad::FromLoader(kTypeName), kTypeName);
}

}  // namespace zumzum
