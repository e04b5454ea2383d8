/*
 * Assembles the battle's scene and enters stages on it. Most steps of Build first look for what
 * they would add and leave it alone when it is there, so an existing timer host, canvas, camera,
 * root or avatar is not doubled. EnterStage is separate and needs the controller that Build
 * returns.
 */
#include "startup/BattleScene.h"

#include <string>

#include "battle/GameCtrl.h"
#include "data/player/Data.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldCanvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/resources/LoadManager.h"
#include "foundation/timers/DelayFunction.h"
#include "ui/panels/BattlePanels.h"
#include "ui/widgets/LayerControl.h"

namespace zumzum {

namespace {

// The camera stands at z = -10, looking at the battle from the negative side.
constexpr float kCameraDistance = 10;
// The walls' colour in the battle template: the thin bands a fitted width leaves above and below the root
// read as the same frame as the walls.
constexpr engine::Color kFrameColor{0.32f, 0.36f, 0.5f, 1};

void AddTimers() {
    if (DelayFunction::getInstance() == nullptr)
        engine::GameObject::Create("DelayFunction")->AddComponent<DelayFunction>();
}

// The camera shows the battle root's design width and a strip of each side wall across the screen.
void AddCamera() {
    if (engine::Camera::main() != nullptr) return;
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->SetTag(engine::Camera::kMainCameraTag);
    go->transform()->SetPosition({0, 0, -kCameraDistance});
    auto* camera = go->AddComponent<engine::Camera>();
    // (1080 + 2 * 12) * 0.01 = 11.04 world units: the board's 10.8 and 0.12 of wall on each side.
    camera->SetFitWidth((BattleScene::kDesignWidth + 2 * BattleScene::kWallEdgeShown) *
                        BattleScene::kRootScale);
    camera->SetBackgroundColor(kFrameColor);
}

void AddBattleRoot() {
    if (engine::GameObject::FindWithTag(GameCtrl::kCanvasTag) != nullptr) return;
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("GameCanvas");
    root->SetTag(std::string(GameCtrl::kCanvasTag));
    auto* rect = static_cast<engine::RectTransform*>(root->transform());
    rect->SetSizeDelta({BattleScene::kDesignWidth, BattleScene::kDesignHeight});
    rect->SetLocalScale({BattleScene::kRootScale, BattleScene::kRootScale, 1});
    root->AddComponent<engine::WorldCanvas>();
}

void AddAvatar(GameCtrl& ctrl) {
    engine::Transform* parent = ctrl.transform()->Find(BattleScene::kAvatarParent);
    // A parent that already has a child is taken to have its avatar.
    if (parent == nullptr || parent->childCount() > 0) return;
    if (engine::GameObject* avatar = LoadManager::Load(BattleScene::kAvatarTemplate))
        avatar->transform()->SetParent(parent, false);
}

}  // namespace

void BattleScene::AddUiCanvas() {
    if (LayerControl::Overlay) return;
    if (LoadManager::Load(kUiCanvasTemplate) == nullptr)
        engine::Log::Error("BattleScene: the UI canvas cannot be loaded; panels have no layer roots");
}

// The root is added before the controller is asked for, and the avatar comes last because its
// parent is looked up below the controller's transform. A missing UI canvas is only logged, while
// a missing controller ends the build with null.
GameCtrl* BattleScene::Build() {
    AddTimers();
    AddUiCanvas();
    BattleScreens::Use(&BattlePanels::Shared());
    AddCamera();
    AddBattleRoot();
    GameCtrl* ctrl = GameCtrl::Instance();
    if (ctrl == nullptr) return nullptr;
    AddAvatar(*ctrl);
    return ctrl;
}

// The stage number is not passed on: the three controller calls take no argument, so it has to be
// in Data before the first of them.
void BattleScene::EnterStage(GameCtrl& ctrl, int stage) {
    Data::Instance()->HomeLevelIndex = stage;
    ctrl.InitGameScene();
    ctrl.InitGameScenePool();
    ctrl.OnEnterMain();
}

}  // namespace zumzum
