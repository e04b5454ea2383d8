/*
 * Bus events drive the avatar: a hit or heal changes the cached stats through SetHP, which redraws
 * the label and bar, and floats a text. The stats are built on first use and kept until
 * ClearDataExitGame. Animations take two routes: the hit animation plays directly, while run, idle
 * and level-up names travel over the bus into animPool, which a single coroutine drains. The
 * listeners are added in OnEnable and removed in OnDisable, which also empties the queue.
 */
#include "battle/player/PlayerCtrl.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "SoundInfo.gen.h"
#include "battle/GameCtrl.h"
#include "battle/board/GameData.h"
#include "data/player/Data.h"
#include "data/settings/GameSceneConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "foundation/events/GEM.h"
#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"
#include "foundation/utils/WholeScale.h"

namespace zumzum {
namespace {

constexpr int kSkillPickSound = 16;

}  // namespace

GamePlayer& PlayerCtrl::Player() {
    if (!_player) _player = GamePlayer::FromData(*Data::i());
    return *_player;
}

void PlayerCtrl::SetHP(int value) {
    GamePlayer& player = Player();
    player.hp = std::min(value, player.hpUpLimit);
    UpdatePlayerHP();
}

// Raising the limit does not heal: 100 of 100 becomes 100 of 150, and the bar drops to two thirds.
void PlayerCtrl::SetHPUpLimit(int value) {
    Player().hpUpLimit = value;
    UpdatePlayerHP();
}

void PlayerCtrl::UpdatePlayerHP() {
    const GamePlayer& player = Player();
    if (playerHpLabel) playerHpLabel->SetText(CommonFunction::NumberUnit(player.hp));
    // A limit of 0 would divide by zero: the bar shows empty.
    const float fill =
        player.hpUpLimit > 0 ? static_cast<float>(player.hp) / static_cast<float>(player.hpUpLimit) : 0.0f;
    if (playerHpPro) playerHpPro->SetFillAmount(fill);
    // At 0 the avatar falls and its bar goes with it; a revive brings both back.
    if (playerHpLabel)
        if (engine::Transform* bar = playerHpLabel->transform()->parent();
            bar != nullptr && bar != transform())
            bar->gameObject()->SetActive(player.hp > 0);
}

void PlayerCtrl::OnPlayerHit(PlayerHitArgs args) {
    GamePlayer& player = Player();
    // A miss ends here, so it neither spends unyielding nor plays the hit animation.
    if (player.isMiss(args)) {
        ShowFlyText(eSpecialDamageTextType::eMiss, 0);
        return;
    }
    const int damage = player.PlayerHitDamage(args);
    // Any hit that would leave no health is the fatal one, the one that leaves exactly 0 among them.
    if (player.hp - damage <= 0 && player.unyielding) {
        // The lock must be set before the test below: with HP 30 and damage 45 the HP becomes 1,
        // and this same hit then floats "Immunity" instead of being subtracted. Later hits take
        // that branch too, until MonsterRoundEnd.
        roundLockHp = true;
        player.unyielding = false;
        SetHP(1);
    }
    if (roundLockHp) {
        ShowFlyText(eSpecialDamageTextType::eInvincible, damage);
    } else {
        const int left = player.hp - damage;
        // SetHP has no lower bound, so the floor of 0 is applied here.
        SetHP(left > 0 ? left : 0);
        ShowFlyText(eSpecialDamageTextType::ePlayerHit, damage);
    }
    PlayHitAnim();
    CheckPlayerDeath();
}

void PlayerCtrl::OnPlayerHealth(int amount) {
    // Off and on again, so that a heal arriving while the effects still show re-enables them.
    HideHealthEffects();
    Commonfun::SetActive(true, healthEffect1, healthEffect2);
    DelayFunction::Static_RunFunctionForSeconds(
        VoidDelegate::bind<&PlayerCtrl::HideHealthEffects>(this), gameObject(),
        GameData::ConfigValue(&GameSceneConfig::PlayerHealthEffectTime));
    // The text shows the full amount even when the limit cuts the heal: 25 at 90 of 100 floats 25
    // and ends at 100.
    ShowFlyText(eSpecialDamageTextType::eHeath, amount);
    SetHP(Player().hp + amount);
}

void PlayerCtrl::CheckPlayerDeath() {
    if (Player().hp <= 0) GEM::instance()->OnEvent(GameEventEnum::GameOver);
}

void PlayerCtrl::PlayerResurgence(bool isVideo) {
    const float share = isVideo ? 0.5f : 1.0f;
    // A limit of 201 gives 100 after a video and 201 otherwise.
    SetHP(whole::ScaleDown(share, Player().hpUpLimit));
}

void PlayerCtrl::ShowFlyText(eSpecialDamageTextType type, int damage) {
    engine::Vector3 start{};
    // Converts the world position into the space of the topmost parent; without an attack point
    // the text starts at 0, 0.
    if (remoteAtkPoint) start = remoteAtkPoint->root()->InverseTransformPoint(remoteAtkPoint->position());
    DamageFlyArgs args{static_cast<int>(type), SpecialDamageText(type, damage), {start.x, start.y}};
    GEM::instance()->OnEvent(GameEventEnum::DamageFlyText, args);
}

void PlayerCtrl::PlayHitAnim() {
    // Hits that land while the animation runs do not restart it; OnHitAnimEnd clears the flag once
    // the longest clip is over.
    if (isHiting) return;
    isHiting = true;
    PlayAnim(GameData::playerHitAnim, VoidDelegate::bind<&PlayerCtrl::OnHitAnimEnd>(this));
}

void PlayerCtrl::PlayAnim(std::string_view animName, VoidDelegate callback) {
    // Timed from the clips now started, so the callback follows the animation actually played.
    float longest = 0;
    for (const engine::Ref<engine::Animator>& animator : _animator) {
        if (!animator) continue;
        animator->Play(animName, 0);
        // Clips of 0.4 and 0.7 seconds give a callback after 0.7; an animator without the clip
        // adds nothing, and with no clip at all the delay is 0.
        if (const engine::AnimationClip* clip = animator->FindClip(animName))
            longest = std::max(longest, clip->length());
    }
    if (callback) DelayFunction::Static_RunFunctionForSeconds(std::move(callback), gameObject(), longest);
}

void PlayerCtrl::PlayGetSkillAnim(VoidDelegate callback) {
    Commonfun::PlayAudio(kSkillPickSound);
    // Unclamped and not shown until the next HP change.
    Player().hp += Player().getSkillRestoreHp;
    PostPlayerAnim(GameData::playerLevelAnim);
    Commonfun::SetActive(false, effectGetSkll);
    Commonfun::SetActive(true, effectGetSkll);
    DelayFunction::Static_RunFunctionForSeconds(
        VoidDelegate::FromLambda(this,
                                 [this, callback = std::move(callback)] {
                                     // Hidden before the callback runs, so a callback that starts
                                     // another pick keeps its effect visible.
                                     Commonfun::SetActive(false, effectGetSkll);
                                     if (callback) callback();
                                 }),
        gameObject(), GameData::ConfigValue(&GameSceneConfig::PlayerGetSkillEffectTime));
}

void PlayerCtrl::SetPlayMove(float endX) {
    // The scaled point is limited to the board first, so the distance, direction and duration
    // below all follow the place really reached.
    const float target = OnBoard(GameData::SceneScale * endX);
    const float distance = target - transform()->localPosition().x;
    PostPlayerAnim(distance > 0 ? GameData::playerRunRAnim : GameData::playerRunLAnim);
    // Local units per second: a distance of 300 at speed 600 takes 0.5 seconds, to either side.
    const float speed = GameData::ConfigValue(&GameSceneConfig::PlayerMoveSpeed);
    // Without a speed the run would never end: the avatar arrives at once.
    const float seconds = speed > 0 ? std::abs(distance) / speed : 0;
    engine::Tween::LocalMoveX(transform(), target, seconds).OnComplete([] {
        PostPlayerAnim(GameData::playerIdleAnim);
    });
}

float PlayerCtrl::OnBoard(float x) const {
    const GameCtrl* scene = GameCtrl::Instance();
    const auto* body = GetComponent<engine::RectTransform>();
    // Without a battle, a rectangle or a board width there is nothing to limit against, and x
    // comes back unchanged.
    if (scene == nullptr || body == nullptr || scene->chessboard_size.x <= 0) return x;
    float width = body->rect().width;  // the avatar's rectangle, or its health bar when wider
    if (const auto* bar = playerHpLabel ? playerHpLabel->transform()->parent() : nullptr)
        if (const auto* barRect = bar->gameObject()->GetComponent<engine::RectTransform>())
            width = std::max(width, barRect->rect().width);
    const float half = width * std::abs(transform()->localScale().x) / 2;
    // Board 1000, width 200 and scale 0.5 give half 50 and limit 450, so x 480 becomes 450. The
    // floor of 0 keeps the lower bound from passing the upper one, which std::clamp requires; an
    // avatar wider than the board stays at 0.
    const float limit = std::max(0.0f, scene->chessboard_size.x / 2 - half);
    return std::clamp(x, -limit, limit);
}

engine::Vector3 PlayerCtrl::GetButtomAtkWorldPos() const {
    return buttomAtkPoint ? buttomAtkPoint->position() : engine::Vector3{};
}

engine::Vector3 PlayerCtrl::GetRemoteAtkWorldPos() const {
    return remoteAtkPoint ? remoteAtkPoint->position() : engine::Vector3{};
}

void PlayerCtrl::Awake() {
    s_current = this;
}

void PlayerCtrl::OnEnable() {
    HookBus(true);
}

void PlayerCtrl::OnDisable() {
    HookBus(false);
    // The queue starts afresh when the avatar is back.
    if (fibrel.id() != 0) StopCoroutine(fibrel);
    // A stopped routine does not reach its own last line, so the handle is cleared here; otherwise
    // OnChangePlayerAnim would take it for running and start no new one.
    fibrel = {};
    animPool.clear();
}

// Each template reference needs its line here, or a clone would go on using the object of the
// avatar it was copied from.
void PlayerCtrl::RemapReferences(const engine::CloneMap& map) {
    map.Remap(buttomAtkPoint);
    map.Remap(remoteAtkPoint);
    map.Remap(playerHpLabel);
    map.Remap(playerHpPro);
    for (engine::Ref<engine::Animator>& animator : _animator)
        map.Remap(animator);
    map.Remap(healthEffect1);
    map.Remap(healthEffect2);
    map.Remap(effectGetSkll);
}

// One list serves both adding and removing, so a new event needs a single entry and is unhooked as
// well.
void PlayerCtrl::HookBus(bool hook) {
    const auto apply = [hook](GameEventEnum member, const auto& handler) {
        GEM::Hook(hook, member, handler);
    };
    apply(GameEventEnum::PlayerHit,
          engine::Callback<void(PlayerHitArgs)>::bind<&PlayerCtrl::OnPlayerHit>(this));
    apply(GameEventEnum::PlayerHealth, engine::Callback<void(int)>::bind<&PlayerCtrl::OnPlayerHealth>(this));
    apply(GameEventEnum::ChangePlayerAnim,
          engine::Callback<void(std::string)>::bind<&PlayerCtrl::OnChangePlayerAnim>(this));
}

void PlayerCtrl::OnChangePlayerAnim(std::string name) {
    animPool.push_back(std::move(name));
    if (fibrel.id() == 0) fibrel = StartCoroutine(PlayAnimPool());
}

engine::Routine PlayerCtrl::PlayAnimPool() {
    while (!animPool.empty()) {
        // The newest name wins: if b and c arrive while a waits for the end of the frame, a plays,
        // then c, and b is dropped. The name is copied because the clear destroys the pool's
        // strings.
        const std::string name = animPool.back();
        animPool.clear();
        co_await engine::WaitEndOfFrame{};
        PlayAnim(name, {});
    }
    // Marks the queue as idle, so the next event starts a new routine.
    fibrel = {};
}

void PlayerCtrl::HideHealthEffects() {
    Commonfun::SetActive(false, healthEffect1, healthEffect2);
}

void PlayerCtrl::PostPlayerAnim(std::string_view name) {
    GEM::instance()->OnEvent(GameEventEnum::ChangePlayerAnim, std::string(name));
}

}  // namespace zumzum
