// GameCtrl: what it shows on the head-up display (the ball count above the launcher) and its pause button.
#include <algorithm>

#include "SoundInfo.gen.h"
#include "battle/BattleScreens.h"
#include "battle/GameCtrl.h"
#include "battle/balls/BallSystem.h"
#include "engine/time/Time.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum {

namespace {

constexpr int kPauseSound = 1;
// An offset in the launcher's own space, so it scales along with the launcher.
constexpr engine::Vector3 kBallCountAboveLauncher{0, 41, 0};

}  // namespace

void GameCtrl::UpdateCurBallsCount() {
    // Every ball the player owns, unlike UpdateHoldBallCount, which shows only those still in the
    // hand.
    ShowBallCount(BallSystem::Instance()->TotalBallCount());
}

void GameCtrl::ShowBallCount(int count) {
    BattleScreens::Current().ShowBallCount(count);
}

void GameCtrl::FadeBallCount(float alpha, float seconds) {
    BattleScreens::Current().FadeBallCount(alpha, seconds);
}

void GameCtrl::SetBallTextPos() {
    if (!ballUI) return;
    const engine::Vector3 world = ballUI->TransformPoint(kBallCountAboveLauncher);
    // From the launcher's space to the world, then into the space of the launcher's root, which
    // the display takes its point in.
    BattleScreens::Current().PlaceBallCount(ballUI->root()->InverseTransformPoint(world));
}

void GameCtrl::OnPauseClick() {
    // A time scale of 0 means the game is already frozen, so the click neither sounds nor opens a
    // second panel.
    if (engine::Time::timeScale() == 0) return;
    Commonfun::PlayAudio(kPauseSound);
    BattleScreens::Current().OpenPause();
}

void GameCtrl::HookPauseButton(bool hook) {
    engine::Button* button = btn_pause.Get();
    if (button == nullptr) return;
    const auto click = engine::Callback<void()>::bind<&GameCtrl::OnPauseClick>(this);
    // Removed in both cases: a callback bound to the same method and object compares equal, so
    // hooking twice still leaves one entry and one panel per click.
    std::erase(button->onClick, click);
    if (hook) button->onClick.push_back(click);
}

}  // namespace zumzum
