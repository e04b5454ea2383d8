#pragma once
// The battle's screens as the player sees them: the head-up display, pause, skill pick, tutorial, revive
// offer, result and monster tips, opened on the layer roots the way each panel's Create places it.
#include "battle/BattleScreens.h"
#include "engine/core/Ref.h"
#include "ui/panels/PanelGame.h"

namespace zumzum {

class BattlePanels : public BattleScreens {
  public:
    /// The one set of battle panels a program needs; it holds only the display it opened.
    static BattlePanels& Shared();

    /// The display opened last, while it lives.
    PanelGame* Hud() const { return hud_.Get(); }

    engine::Button* OpenHud() override;
    void ShowBallCount(int count) override;
    void PlaceBallCount(engine::Vector3 onRoot) override;
    void FadeBallCount(float alpha, float seconds) override;
    void OpenPause() override;
    void OpenStageGuide(int layersSpawned) override;
    void OpenSkillPick(int count) override;
    bool OpenReviveOffer(std::function<void()> onDeclined) override;
    void OpenResult(const StageResultArgs& args) override;
    void ShowMonsterTips(engine::Transform* parent, int monsterId) override;
    engine::Transform* RisingTextLayer() override;
    void CloseBattlePanels() override;

  private:
    engine::Ref<PanelGame> hud_;
};

}  // namespace zumzum
