// GameCtrl: aiming, launch, the speed-up, the recall timer, the combo display and the next launch point.
#include <optional>
#include <string>

#include "SoundInfo.gen.h"
#include "battle/GameCtrl.h"
#include "battle/aim/AimMath.h"
#include "battle/aim/HelpLine.h"
#include "battle/balls/BallSystem.h"
#include "battle/board/GameData.h"
#include "battle/player/PlayerCtrl.h"
#include "data/settings/GameSceneConfig.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "foundation/core/MyDebug.h"
#include "foundation/events/GEM.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum {

namespace {

constexpr std::string_view kRecallLine = "触发收回小球";
constexpr float kComboStartScale = 3;
constexpr float kComboTweenSeconds = 0.15f;
constexpr float kBallCountFadeSeconds = 0.2f;

void PostPlayerAnim(std::string_view name) {
    GEM::instance()->OnEvent(GameEventEnum::ChangePlayerAnim, std::string(name));
}

// The touch as an aim, none while no launch may be aimed.
std::optional<AimTouch> ReadAim(const GameCtrl& ctrl, engine::PointerEventData pointer) {
    // Testing both references here lets a caller that gets a touch use ballStartPoint without
    // testing it again, as OnLanuchMove does.
    if (!ctrl.isCanShoot || !ctrl.ballStartPoint || !ctrl.bg_canelShoot) return std::nullopt;
    return AimMath::ReadTouch(
        pointer.position,
        {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())},
        *ctrl.ballStartPoint, *ctrl.bg_canelShoot, ctrl.moveLimitY);
}

}  // namespace

void GameCtrl::OnLanuchDown(engine::PointerEventData) {
    IsShowGuideAnim(false);
}

void GameCtrl::OnLanuchMove(engine::PointerEventData pointer) {
    const std::optional<AimTouch> touch = ReadAim(*this, pointer);
    if (!touch || !line) return;
    // Entering the cancel area only hides the line. The aim is not ended, so moving back out draws
    // it again.
    if (touch->inCancelArea)
        line->StopDrawHelpLine();
    else
        line->DrawHelpLine(*ballStartPoint, touch->direction);
}

void GameCtrl::OnLanuchUp(engine::PointerEventData pointer) {
    // Read before SetCanShoot(false) below, since ReadAim gives nothing once shooting is off. For
    // the same reason a second release during the ball phase launches nothing.
    const std::optional<AimTouch> touch = ReadAim(*this, pointer);
    if (!touch) return;
    // A cancelled aim leaves isCanShoot set, so the player can aim again in the same turn.
    if (touch->inCancelArea) {
        Commonfun::PlayAudio(kCancelSound);
    } else {
        SetCanShoot(false);
        LanuchBall(touch->direction);
        PostPlayerAnim(GameData::playerAtkAnim);
    }
    if (line) line->StopDrawHelpLine();
}

void GameCtrl::LanuchBall(engine::Vector2 dir) {
    // Without a launch point the balls start from the world origin.
    BallSystem::Instance()->ShootAllBalls(ballStartPoint ? ballStartPoint->position() : engine::Vector3{},
                                          dir);
    std::shared_ptr<GameSceneConfig> config = GameData::gameConfig();
    if (speedTimeIE.id() != 0) StopCoroutine(speedTimeIE);
    // The config's ballMoveSpeed serves here as the wait in seconds before the speed-up; without a
    // config the wait is 0. An earlier timer is stopped first so that two never run at once.
    speedTimeIE = StartCoroutine(StartSpeedTime(config ? config->ballMoveSpeed : 0.0f));
}

engine::Routine GameCtrl::StartSpeedTime(float waitTime) {
    co_await engine::WaitSeconds(waitTime);
    // Cleared before the routine ends, so that ResetSpeed and the next launch do not try to stop a
    // finished routine.
    speedTimeIE = {};
    StartSpeed();
}

void GameCtrl::StartSpeed() {
    engine::Time::SetTimeScale(static_cast<float>(GameData::SpeedTimeScale));
}

void GameCtrl::ResetSpeed() {
    // Stopping the pending timer matters as much as the scale: left running, it would speed the
    // game up again after this reset.
    if (speedTimeIE.id() != 0) StopCoroutine(speedTimeIE);
    speedTimeIE = {};
    engine::Time::SetTimeScale(static_cast<float>(GameData::NormalTimeScale));
}

void GameCtrl::OnBallShot(Ball*) {
    UpdateHoldBallCount();
    // The last ball has left the hand. A copy ball coming back leaves the hand empty too, and must not
    // restart the recall: only a combo change does.
    if (BallSystem::Instance()->HoldBallCount() == 0) {
        UpdateTriggerBackBall();
        PostPlayerAnim(GameData::playerAtkEndAnim);
    }
}

void GameCtrl::UpdateHoldBallCount() {
    const int held = BallSystem::Instance()->HoldBallCount();
    // The label fades out while it shows x0; SetCanShoot(true) brings it back.
    if (held == 0) FadeBallCount(0, kBallCountFadeSeconds);
    ShowBallCount(held);
}

void GameCtrl::OnUpdateCurBallCount() {
    UpdateCurBallsCount();
}

void GameCtrl::SetCanShoot(bool canShoot) {
    isCanShoot = canShoot;
    // The count fades in over 0.2 seconds when shooting opens, but disappears at once when it
    // closes.
    FadeBallCount(canShoot ? 1.0f : 0.0f, canShoot ? kBallCountFadeSeconds : 0.0f);
}

void GameCtrl::UpdateTriggerBackBall() {
    // The old countdown goes first, so at most one recall is pending and each call grants the full
    // wait again.
    StopTriggerBackBall();
    _returnBackBall = StartCoroutine(TriggerBackBall());
}

void GameCtrl::StopTriggerBackBall() {
    if (_returnBackBall.id() != 0) StopCoroutine(_returnBackBall);
    _returnBackBall = {};
}

engine::Routine GameCtrl::TriggerBackBall() {
    // Fifteen waits of one second each. A combo update at tick 14 starts a new countdown, so the
    // recall then comes 15 ticks after that update.
    for (int tick = 0; tick < kRecallTicks; ++tick)
        co_await engine::WaitSeconds(1.0f);
    MyDebug::LogCyan(kRecallLine);
    // Cleared before the recall, so that a StopTriggerBackBall reached from it finds no handle and
    // does not stop the routine it is running in.
    _returnBackBall = {};
    BallSystem::Instance()->ReturnAllBalls(true);
}

void GameCtrl::OnComboUpdate(int count) {
    // As long as the combo keeps changing the balls are not recalled; the recall is for balls that
    // have stopped scoring.
    UpdateTriggerBackBall();
    if (combo && !combo->activeInHierarchy()) combo->SetActive(true);
    if (!comboText) return;
    engine::Transform* text = comboText->transform();
    text->SetLocalScale({kComboStartScale, kComboStartScale, kComboStartScale});
    // The previous tween is ended first, or two would drive the same scale. Each update thus
    // starts again at 3 times the size and shrinks to 1 in 0.15 seconds.
    comboTween.Kill();
    comboTween = engine::Tween::Scale(text, 1.0f, kComboTweenSeconds);
    comboText->SetText(std::to_string(count));
}

void GameCtrl::OnFristBallBack(engine::Vector3 position) {
    // Set before the launcher is tested, so the first return is recorded even without one.
    GameData::SetisFristBallBack(true);
    if (!ballUI || ballUI->parent() == nullptr) return;
    // Worked out against the launcher's parent, because the result becomes the x of the launcher's
    // local position.
    m_nextStartShootPointX =
        AimMath::NextLaunchX(*ballUI->parent(), position, chessboard_size.x, GameData::ballRadius);
    SetBallUIPosition(m_nextStartShootPointX);
}

void GameCtrl::SetBallUIPosition(float x) {
    if (!ballUI) return;
    const engine::Vector3 at = ballUI->localPosition();
    ballUI->SetLocalPosition({x, at.y, 0});
    // The player follows to the same x. The ball count comes last because its place is computed
    // from the launcher's new position.
    if (PlayerCtrl* player = PlayerCtrl::Current()) player->SetPlayMove(x);
    SetBallTextPos();
}

void GameCtrl::OnGuideAnim() {
    IsShowGuideAnim(true);
}

void GameCtrl::IsShowGuideAnim(bool isShow) {
    if (guideAnim) guideAnim->SetActive(isShow);
}

}  // namespace zumzum
