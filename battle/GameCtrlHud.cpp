// GameCtrl: what it shows on the head-up display (the ball count above the launcher) and its pause button.
#include <algorithm>
#include <string>

#include "battle/GameCtrl.h"
#include "battle/balls/BallSystem.h"
#include "engine/time/Time.h"
#include "foundation/utils/Commonfun.h"
#include "ui/panels/PanelGame.h"
#include "ui/panels/PanelPause.h"

namespace zumzum {

namespace {

constexpr int kPauseSound = 1;
constexpr engine::Vector3 kBallCountAboveLauncher{0, 41, 0};

}  // namespace

void GameCtrl::UpdateCurBallsCount() {
    ShowBallCount(BallSystem::Instance()->TotalBallCount());
}

void GameCtrl::ShowBallCount(int count) {
    if (PanelGame* ui = gameUI.Get(); ui != nullptr && ui->curBallCount)
        ui->curBallCount->SetText("x" + std::to_string(count));
}

void GameCtrl::FadeBallCount(float alpha, float seconds) {
    if (PanelGame* ui = gameUI.Get()) ui->FadeBallCount(alpha, seconds);
}

void GameCtrl::SetBallTextPos() {
    PanelGame* ui = gameUI.Get();
    if (ui == nullptr || !ballUI) return;
    const engine::Vector3 world = ballUI->TransformPoint(kBallCountAboveLauncher);
    const engine::Vector3 onRoot = ballUI->root()->InverseTransformPoint(world);
    ui->SetCurBallPos(onRoot.x, onRoot.y, onRoot.z);
}

void GameCtrl::OnPauseClick() {
    if (engine::Time::timeScale() == 0) return;
    Commonfun::PlayAudio(kPauseSound);
    if (PanelPause* pause = PanelPause::Create()) pause->SetInit();
}

void GameCtrl::HookPauseButton(bool hook) {
    engine::Button* button = btn_pause.Get();
    if (button == nullptr) return;
    const auto click = engine::Callback<void()>::bind<&GameCtrl::OnPauseClick>(this);
    std::erase(button->onClick, click);
    if (hook) button->onClick.push_back(click);
}

}  // namespace zumzum
