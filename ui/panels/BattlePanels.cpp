/*
 * Opens, feeds and closes the battle's panels behind the BattleScreens interface. An opener
 * creates its panel and, if that succeeds, hands over the data through SetInit. Only the display
 * is remembered, in hud_, because the ball count calls need it later; they do nothing while it is
 * absent.
 */
#include "ui/panels/BattlePanels.h"

#include <string>
#include <utility>

#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "ui/panels/ItemMonsterShowTips.h"
#include "ui/panels/PanelGame.h"
#include "ui/panels/PanelPause.h"
#include "ui/panels/PanelQuitTips.h"
#include "ui/panels/PanelResult.h"
#include "ui/panels/PanelResurgence.h"
#include "ui/panels/PanelSelectSkill.h"
#include "ui/panels/PanelStageGuide.h"
#include "ui/widgets/LayerControl.h"

namespace zumzum {
namespace {

// Finds the panels by type, since no pointer to them is kept apart from hud_, and destroys the
// whole object rather than just the component.
template <class Panel>
void DestroyEvery() {
    for (Panel* panel : engine::FindObjectsOfType<Panel>())
        engine::Object::Destroy(panel->gameObject());
}

}  // namespace

BattlePanels& BattlePanels::Shared() {
    // Built at the first call and then shared by the later ones.
    static BattlePanels panels;
    return panels;
}

engine::Button* BattlePanels::OpenHud() {
    hud_ = PanelGame::Create();
    PanelGame* hud = hud_.Get();
    if (hud == nullptr) return nullptr;
    hud->SetInit();
    // Null when the display could not be created or has no pause button set, so the caller must
    // check before using it.
    return hud->btn_pause.Get();
}

void BattlePanels::ShowBallCount(int count) {
    // A count of 3 reads "x3"; a display without the label is left alone.
    if (PanelGame* hud = hud_.Get(); hud != nullptr && hud->curBallCount)
        hud->curBallCount->SetText("x" + std::to_string(count));
}

void BattlePanels::PlaceBallCount(engine::Vector3 onRoot) {
    if (PanelGame* hud = hud_.Get()) hud->SetCurBallPos(onRoot.x, onRoot.y, onRoot.z);
}

void BattlePanels::FadeBallCount(float alpha, float seconds) {
    if (PanelGame* hud = hud_.Get()) hud->FadeBallCount(alpha, seconds);
}

void BattlePanels::OpenPause() {
    if (PanelPause* pause = PanelPause::Create()) pause->SetInit();
}

void BattlePanels::OpenStageGuide(int layersSpawned) {
    // Asked before a panel is created, so a layer count without guide steps opens nothing.
    std::vector<StageGuideInfo*> steps = PanelStageGuide::StepsAt(layersSpawned);
    if (steps.empty()) return;
    if (PanelStageGuide* panel = PanelStageGuide::Create()) panel->SetInit(std::move(steps));
}

void BattlePanels::OpenSkillPick(int count) {
    if (PanelSelectSkill* panel = PanelSelectSkill::Create()) panel->SetInit(count);
}

bool BattlePanels::OpenReviveOffer(std::function<void()> onDeclined) {
    PanelResurgence* offer = PanelResurgence::Create();
    // False tells the caller that no offer is on screen; onDeclined is then dropped without being
    // called.
    if (offer == nullptr) return false;
    // Set ahead of SetInit, so the callback is already in place when the offer starts up.
    offer->onDeclined = std::move(onDeclined);
    offer->SetInit();
    return true;
}

void BattlePanels::OpenResult(const StageResultArgs& args) {
    if (PanelResult* panel = PanelResult::Create()) panel->SetInit(args);
}

void BattlePanels::ShowMonsterTips(engine::Transform* parent, int monsterId) {
    if (ItemMonsterShowTips* tip = ItemMonsterShowTips::Create(parent)) tip->SetInit(monsterId);
}

engine::Transform* BattlePanels::RisingTextLayer() {
    return LayerControl::LayerWindowUI.Get();
}

// A new battle panel type needs its own line here, or it stays open. hud_ is not reset: it counts
// on its ref turning null once the display is gone.
void BattlePanels::CloseBattlePanels() {
    DestroyEvery<PanelGame>();
    DestroyEvery<PanelPause>();
    DestroyEvery<PanelQuitTips>();
    DestroyEvery<PanelSelectSkill>();
    DestroyEvery<PanelStageGuide>();
    DestroyEvery<PanelResurgence>();
    DestroyEvery<PanelResult>();
    DestroyEvery<ItemMonsterShowTips>();
}

}  // namespace zumzum
