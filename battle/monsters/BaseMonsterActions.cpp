// What a piece does in the monster phase: the charge from row 0, the remote shot, heals, and the logged
// placeholders of the double shot and the summon.
#include <cmath>
#include <numbers>
#include <string>

#include "SoundInfo.gen.h"

#include "battle/BattleEvents.h"
#include "battle/board/GameData.h"
#include "battle/effects/EffectSystem.h"
#include "battle/monsters/BaseMonster.h"
#include "battle/monsters/MonsterCtrl.h"
#include "battle/monsters/MonsterTexts.h"
#include "battle/monsters/UIMonsterBullet.h"
#include "battle/player/PlayerCtrl.h"
#include "data/settings/GameSceneConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "foundation/core/MyDebug.h"
#include "foundation/events/GEM.h"
#include "foundation/timers/DelayFunction.h"
#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"
#include "foundation/utils/WholeScale.h"

namespace zumzum {

using engine::Vector3;

namespace {

constexpr int kButtomAtkSound = 15;
// Travels in the field of DamageFlyArgs where Damage puts the damage type, so it must differ from
// the values of that enumeration.
constexpr int kHealColorId = 1004;

// Without an entry of that type the factor is 0, so the resulting hit or heal amounts to nothing.
float FactorOf(const BaseMonster& piece, eMonsterActionType type) {
    const MonsterAction* action = piece.GetMonsterAction(type);
    return action == nullptr ? 0.0f : action->actionFactor;
}

// Depth is left out, so a difference in z does not lengthen the travel time.
float PlanarDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

// Together with BossAtkRound this splits the pieces by isBoss, so calling both rounds lets a piece
// act in just one of them. Both need a bound row.
void BaseMonster::NormalAtkRound() {
    if (!isBoss()) AtkRound();
}

void BaseMonster::BossAtkRound() {
    if (isBoss()) AtkRound();
}

void BaseMonster::AtkRound() {
    if (ButtomAtkAction()) return;
    RemoteShootAction();
    RemoteDoubleShootAction();
    SummonMonsterAction();
    HealMonsterAction();
    HealNineMonsterAction();
}

void BaseMonster::HideWhenLeaving() {
    if (isCanButtomElim()) isShowHp(false);
}

// Asked when the attack animation ends, with the row the piece is in at that moment; a piece above
// row 0 stays on the board.
void BaseMonster::ButtomElimEnd() {
    if (isCanButtomElim()) LeaveFromBottom();
}

void BaseMonster::LeaveFromBottom() {
    // The flag and the statuses are settled before the event, so its handlers see a piece that
    // already ignores Damage and holds no status.
    hasLeftBoard = true;
    ClearBuff();
    GEM::instance()->OnEvent(GameEventEnum::MonsterButtomElim, gameObject());
}

// Runs in timed stages: slide to the player, wait for as long as the slide takes, play the attack
// with the hit inside it, then leave the board or slide home. The method itself returns after
// starting the slide and the wait.
bool BaseMonster::ButtomAtkAction() {
    if (!isCanButtomAtk()) return false;
    PlayerCtrl* player = PlayerCtrl::Current();
    const Vector3 home = GetMonsterWorldPos();
    // Without a player the target is the piece's own place, so the distance and the travel time
    // are 0 and it attacks where it stands.
    const Vector3 target = player == nullptr ? home : player->GetButtomAtkWorldPos();
    const float speed = GameData::ConfigValue(&GameSceneConfig::buttomAtkMoveSpeed);
    // A distance of 600 at speed 1200 takes 0.5 s. A speed of 0 or less gives 0 s and avoids the
    // division.
    const float seconds = speed > 0 ? PlanarDistance(home, target) / speed : 0.0f;
    engine::Tween::Move(transform(), target, seconds);
    if (isButtomElim()) isShowHp(false);
    const engine::Ref<BaseMonster> self(this);
    auto hit = [self] {
        Commonfun::PlayAudio(kButtomAtkSound);
        // Worked out when the hit lands, not when the charge starts: a factor of 1.5 at stage
        // attack 20 gives 30.
        const float atk =
            FactorOf(*self, eMonsterActionType::eButoomAtk) * static_cast<float>(GameData::CurStageAtk);
        GEM::instance()->OnEvent(GameEventEnum::PlayerHit, PlayerHitArgs{false, self->isBoss(), atk});
    };
    auto end = [self, home, seconds] {
        MyDebug::LogCyan(MonsterTexts::kAttackMoment);
        if (self->isButtomElim())
            self->LeaveFromBottom();
        else
            engine::Tween::Move(self->transform(), home, seconds);
    };
    DelayFunction::Static_RunFunctionForSeconds(DelayFunction::VoidDelegate::FromLambda([self, hit, end] {
                                                    if (self) self->PlayAtkAnim(end, hit);
                                                }),
                                                gameObject(), seconds);
    return isCanButtomAtk();
}

void BaseMonster::RemoteShootAction() {
    if (!isCanRemoteShootAtk()) return;
    PlayerCtrl* player = PlayerCtrl::Current();
    const Vector3 start = remoteShootPoint ? remoteShootPoint->position() : GetMonsterWorldPos();
    const Vector3 target = player == nullptr ? start : player->GetRemoteAtkWorldPos();
    HideWhenLeaving();
    const engine::Ref<BaseMonster> self(this);
    // The bullet is launched below without waiting for the animation, so there is no strike
    // callback and PlayAtkAnim must accept an empty one. The end callback only takes a leaving
    // piece off the board.
    PlayAtkAnim(
        [self] {
            if (self) self->ButtomElimEnd();
        },
        nullptr);
    const int bulletId = m_info->m_remoteBulletID;
    engine::GameObject* bullet = GameData::CreateMonsterBullet(bulletId);
    // Without a bullet the shot is dropped, but the animation started above still runs and ends
    // the turn of a leaving piece.
    if (bullet == nullptr) return;
    bullet->SetActive(true);
    // The bullet's down axis points from the muzzle to the player.
    const float angle =
        std::atan2(target.x - start.x, start.y - target.y) * 180.0f / std::numbers::pi_v<float>;
    // The angle is 0 for a target straight below and 90 for one level to the right. It is set in
    // world space, so a rotated parent does not turn the shot.
    bullet->transform()->SetLocalEulerAngles({0, 0, 0});
    bullet->transform()->SetEulerAngles({0, 0, angle});
    if (auto* flight = bullet->GetComponent<UIMonsterBullet>())
        flight->UpdateItem(bulletId, FactorOf(*this, eMonsterActionType::eShootAtk), start, target,
                           GameData::ConfigValue(&GameSceneConfig::monsterBulletMoveSpeed), isBoss());
}

void BaseMonster::RemoteDoubleShootAction() {
    if (isCanShootDoubleAtk()) engine::Log::Error(MonsterTexts::kDoubleShot);
}

void BaseMonster::SummonMonsterAction() {
    if (!isCanSummonMonster()) return;
    engine::Log::Error(MonsterTexts::kSummon);
    GameData::GetMaxSizeDict(false, false);
}

// The text shows the full amount even where SetHP caps it: a heal of 20 at 95 of 100 shows 20 and
// ends at 100.
void BaseMonster::ReceiveHeal(int amount) {
    const Vector3 onRoot = transform()->root()->InverseTransformPoint(transform()->position());
    GEM::instance()->OnEvent(
        GameEventEnum::DamageFlyText,
        DamageFlyArgs{kHealColorId, "+" + CommonFunction::NumberUnit(amount), {onRoot.x, onRoot.y}});
    SetHP(m_hp + amount);
}

void BaseMonster::HealMonsterAction() {
    if (!isCanHealMonster()) return;
    BaseMonster* found = MonsterCtrl::FindHpLowerMonster();
    if (found == nullptr) return;
    const engine::Ref<BaseMonster> target(found);
    HideWhenLeaving();
    // The healer's own StartHp sets the amount, not the target's: factor 0.25 with 200 gives 50.
    // It is captured by value, so the strike callback does not need the healer.
    const int amount = whole::ScaleDown(FactorOf(*this, eMonsterActionType::eHealHP), StartHp);
    const engine::Ref<BaseMonster> self(this);
    PlayAtkAnim(
        [self] {
            if (self) self->ButtomElimEnd();
        },
        [target, amount] {
            // The target was chosen before the animation and may be gone by the strike; the heal
            // is then skipped, not passed to another piece.
            if (!target) return;
            const Vector3 at = target->GetMonsterWorldPos();
            EffectSystem::Instance()->ShowMonsterHealthHpEffect({at.x, at.y});
            target->ReceiveHeal(amount);
        });
}

// Unlike the single heal, this one scales with the stage attack and takes effect at once, without
// animation or glow. Factor 0.5 at stage attack 80 gives each listed piece 40.
void BaseMonster::HealNineMonsterAction() {
    if (!isCanHealNineMonster()) return;
    const int amount =
        whole::ScaleDown(FactorOf(*this, eMonsterActionType::eHealNineHp), GameData::CurStageAtk);
    for (BaseMonster* piece : MonsterCtrl::FindHpLowerMonsterNineList(1))
        piece->ReceiveHeal(amount);
}

}  // namespace zumzum
