/*
 * Awake sets up the configuration manager and then preloads the assets, with the frame rate target
 * at -1 during that work and at 60 afterwards.
 */
#include "startup/InitGame.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/resources/ConfigManager.h"
#include "foundation/resources/LoadManager.h"

namespace zumzum {

InitGame* InitGame::Create() {
    return engine::GameObject::Create("InitGame")->AddComponent<InitGame>();
}

void InitGame::Awake() {
    engine::Time::SetTargetFrameRate(-1);
    getInstance = this;
    ConfigManager::Instance()->InitConfigManager();
    LoadManager::AddAllAsset();
    engine::Time::SetTargetFrameRate(kTargetFrameRate);
}

}  // namespace zumzum
