/*
 * Builds the battle first and stops if there is no controller; otherwise it creates the launch,
 * start-up and back-key objects in that order.
 */
#include "startup/GameScene.h"

#include "startup/BattleScene.h"
#include "engine/core/GameObject.h"
#include "startup/GameExitManager.h"
#include "startup/InitGame.h"
#include "startup/LaunchScript.h"

namespace zumzum {

GameCtrl* GameScene::Launch() {
    GameCtrl* ctrl = BattleScene::Build();
    if (ctrl == nullptr) return nullptr;
    LaunchScript::Create();
    InitGame::Create();
    engine::GameObject::Create("GameExitManager")->AddComponent<GameExitManager>();
    return ctrl;
}

}  // namespace zumzum
