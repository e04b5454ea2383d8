#pragma once
// The avatar under the board: the player's battle stats and HP bar, the monsters' hits (miss roll, boss
// factor, the one-time unyielding save), heals, the avatar's floating texts, its run to the next launch
// point, and its animations through a queue that the ChangePlayerAnim event fills.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleEvents.h"
#include "battle/player/GamePlayer.h"
#include "battle/player/eSpecialDamageTextType.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/timers/DelayFunction.h"

namespace zumzum {

class PlayerCtrl : public engine::Behaviour {
  public:
    using VoidDelegate = DelayFunction::VoidDelegate;

    PlayerCtrl() = default;
    PlayerCtrl(const PlayerCtrl& other) = default;

    /// The avatar woken last; null while none is alive.
    static PlayerCtrl* Current() { return s_current.Get(); }

    // Template references.
    /// Where monsters attacking from the bottom row strike.
    engine::Ref<engine::Transform> buttomAtkPoint;
    /// Where monster bullets fly, and where the avatar's floating texts start.
    engine::Ref<engine::Transform> remoteAtkPoint;
    engine::Ref<engine::Text> playerHpLabel;
    /// Its fill shows HP / limit.
    engine::Ref<engine::Image> playerHpPro;
    /// Play the avatar's animations together.
    std::vector<engine::Ref<engine::Animator>> _animator;
    /// Shown while healing.
    engine::Ref<engine::GameObject> healthEffect1;
    engine::Ref<engine::GameObject> healthEffect2;
    /// Shown on a skill pick.
    engine::Ref<engine::GameObject> effectGetSkll;

    /// The stats; empty until first used.
    std::optional<GamePlayer> _player;
    /// Hits of this monster phase take no HP.
    bool roundLockHp = false;
    /// Animation names waiting to play.
    std::vector<std::string> animPool;
    /// The running animation queue routine; id 0 when none runs.
    engine::RoutineHandle fibrel;
    /// The hit animation is playing.
    bool isHiting = false;

    /// The stats, built from the player data when there are none.
    GamePlayer& Player();
    int HP() { return Player().hp; }
    /// Stores the value, at most the limit (no lower bound), and refreshes the bar.
    void SetHP(int value);
    int HPUpLimit() { return Player().hpUpLimit; }
    void SetHPUpLimit(int value);
    int ATK() { return Player().atk; }
    void SetATK(int value) { Player().atk = value; }
    /// The label shows the HP, the bar HP / limit (empty for a limit of 0 or less).
    void UpdatePlayerHP();

    /// A monster's hit: miss roll, damage, the unyielding save, the HP or "Immunity", the hit animation and
    /// the death check.
    void OnPlayerHit(PlayerHitArgs args);
    /// Heals by amount (up to the limit), floats "+" amount and flashes the heal effects.
    void OnPlayerHealth(int amount);
    /// Posts GameOver when the HP is 0 or less.
    void CheckPlayerDeath();
    /// The end of a monster phase lifts the unyielding lock.
    void MonsterRoundEnd() { roundLockHp = false; }
    /// Half the limit (rounded down) after a video, the whole limit otherwise.
    void PlayerResurgence(bool isVideo);
    /// Forgets the stats; the next use builds them again from the player data.
    void ClearDataExitGame() { _player.reset(); }
    /// Posts DamageFlyText with the kind's text, starting at the remote attack point in the canvas's space.
    void ShowFlyText(eSpecialDamageTextType type, int damage);
    /// Plays "hit" unless it is playing.
    void PlayHitAnim();
    /// Plays animName on layer 0 of every animator; the callback (when set) runs once the longest of the
    /// clips started has played, owned by the avatar.
    void PlayAnim(std::string_view animName, VoidDelegate callback);
    /// The skill-pick show: sound 16, the restore talent added to the HP unclamped, "levelup", the effect
    /// for PlayerGetSkillEffectTime seconds, then the callback.
    void PlayGetSkillAnim(VoidDelegate callback);
    /// Runs the avatar to SceneScale x endX at PlayerMoveSpeed, posting the run and then the idle animation.
    void SetPlayMove(float endX);
    /// x kept so that the avatar's whole width stays over the board (the battle's board width).
    float OnBoard(float x) const;

    engine::Vector3 GetButtomAtkWorldPos() const;
    engine::Vector3 GetRemoteAtkWorldPos() const;
    engine::Transform* GetRemoteTransform() const { return remoteAtkPoint.Get(); }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

  private:
    /// Adds (true) or removes the avatar's bus listeners.
    void HookBus(bool hook);
    /// Queues an animation; the first of a frame plays at the end of that frame, and of the names queued
    /// meanwhile only the last, one frame later.
    void OnChangePlayerAnim(std::string name);
    engine::Routine PlayAnimPool();
    void OnHitAnimEnd() { isHiting = false; }
    void HideHealthEffects();
    static void PostPlayerAnim(std::string_view name);

    static inline engine::Ref<PlayerCtrl> s_current;
};

}  // namespace zumzum
