#pragma once
// A board piece: monster, boss, obstacle, prop cell, or the placeholder of a wider piece's extra cell. Bound
// at spawn to one monster row (pieces are pooled, so one object is bound many times).
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "MonsterConfigInfo.gen.h"
#include "battle/monsters/MonsterAction.h"
#include "battle/monsters/MonsterTypes.h"
#include "battle/skills/DamageType.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2Int.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class SkeletonAnimation;
}

namespace zumzum {

class BaseMonster : public engine::Behaviour {
  public:
    /// Enables the piece's box collider, a trigger exactly when asked. Set at start-up by the code that owns
    /// the colliders; while unset the binding leaves the collider as it is.
    static inline std::function<void(BaseMonster&, bool isTrigger)> s_enableBoxCollider;

    // Template references.
    /// Hit-point number; its parent object is the whole bar.
    engine::Ref<engine::Text> hpLabel;
    engine::Ref<engine::Image> HpProgress;
    /// Muzzle of remote shots (optional).
    engine::Ref<engine::Transform> remoteShootPoint;
    /// Boss mark (optional).
    engine::Ref<engine::GameObject> bossGo;
    /// Hit flash overlay (optional).
    engine::Ref<engine::Image> highLight;
    engine::Ref<engine::GameObject> shadow;
    /// The two ends of the hit pulse of the skeleton's graphic.
    engine::Vector3 startScale{1, 1, 1};
    engine::Vector3 endScale{1, 1, 1};
    /// Set when a hit flash starts; nothing reads it.
    bool isPlayingHit = false;
    /// The running first halves of the hit flash and pulse.
    engine::TweenHandle lightAnim;
    engine::TweenHandle scaleAnim;

    /// The bound row, owned by its table; null on a placeholder.
    MonsterConfigInfo* m_info = nullptr;
    std::vector<MonsterAction> actionList;
    std::vector<MonsterAction> moveActionList;
    /// Special statuses present, each stored with 1.
    std::map<BuffSpecialStatus, int> buffCounter;
    int curActionNum = 0;
    /// Anchor cell (row 0 is next to the player).
    int x = 0;
    int y = 0;
    int m_hp = 0;
    /// Set once the piece died or left the board another way: it takes no more hits and dies no more until
    /// it is bound again.
    bool hasLeftBoard = false;
    /// Cache of the parsed size; (-1, -1) until parsed.
    engine::Vector2Int sizeType{-1, -1};
    // Per-turn move state, owned by the move pipeline.
    bool isMove = false;
    bool isNotIntercept = true;
    bool isObsIntercept = false;
    engine::Vector2Int MovedPos;
    eMonsterNormalMoveDir normalMoveDir = eMonsterNormalMoveDir::eNone;
    /// Anchor cell of the piece this cell belongs to; (x, y) on an anchor.
    engine::Vector2Int SourcePos;
    int StartHp = 0;
    // Pending hit-point thresholds, highest first.
    std::vector<float> PopHpPercentList;
    std::vector<float> PopSkillPercentList;
    std::vector<float> PopAddBallPercentList;

    // Queries.
    bool isPlaceHolder() const { return x != SourcePos.x || y != SourcePos.y; }
    bool isBoss() const { return m_info->m_isBoss == 1; }
    bool isObs() const { return GetCharacterType() == eMonsterCharacterType::eObs; }
    bool isProp() const;
    eMonsterCharacterType GetCharacterType() const;
    int MonsterID() const { return m_info->m_Id; }
    int HP() const { return m_hp; }
    /// m_hp / StartHp; 0 when StartHp is 0.
    float HPProgress() const;
    float DropGoldFactor() const { return m_info->m_goldFactor; }
    float DropExpFactor() const { return m_info->m_expFactor; }
    bool isButtomElim() const { return m_info->m_buttomElim; }
    int DeathEventType() const { return m_info->m_deathEventType; }
    bool isButtom() const { return y == 0; }
    bool isCanButtomElim() const { return isButtomElim() && y == 0; }
    bool isIce() const { return HasBuffStatus(BuffSpecialStatus::Frozen); }
    /// The footprint (width, height); (0, 0), not cached, without a size text. A bad text throws
    /// std::invalid_argument.
    virtual engine::Vector2Int GetSizeType();
    /// The first action of that type, null when none (moves are not searched).
    const MonsterAction* GetMonsterAction(eMonsterActionType type) const;
    bool isHasAction(eMonsterActionType action) const { return GetMonsterAction(action) != nullptr; }
    engine::Vector3 GetMonsterWorldPos() const;
    /// The piece's origin in the local space of targetParent.
    engine::Vector3 GetMonsterPos(const engine::Transform& targetParent) const;
    /// Lower-left corner at the local position, one cell size per cell of the footprint.
    engine::Rect GetMonsterRect();
    engine::Vector2 RandomPoint();
    /// RandomPoint, a point of the piece's parent space, in the local space of targetParent.
    engine::Vector3 GetDropPoint(const engine::Transform& targetParent);

    // Commands.
    /// Binds the piece to a row at a cell with the layer's hit points. Throws std::invalid_argument on a bad
    /// size or action text.
    virtual void UpdateItem(MonsterConfigInfo* info, int hp, engine::Vector2Int pos);
    /// Places and sizes the piece's rectangle from the cell size and the gap between cells.
    virtual void SetChessPosAndSize(float singleWidth, float singleHeight, float interval);
    /// Entry animation "in"; returns its duration (0 without it, the bar then shown at once).
    virtual float PlayInAnim();
    /// Hit flash and pulse, only on a skeleton that has "animation".
    virtual void PlayHitAnim();
    virtual void PlayIdleAnim();
    /// "readyattack" looping, idle without it.
    virtual void PlayReadyAtk();
    /// "attack" once: atkCallBack 0.4 s in, callback at the end. Without "attack" both run at once, so a
    /// charge still lands and returns.
    virtual void PlayAtkAnim(std::function<void()> callback, std::function<void()> atkCallBack);
    /// "die" once, then the object switched off and callBack; without "die" both at once.
    virtual void PlayDeathAnim(std::function<void()> callBack);
    /// Dies: hit points to 0 (every pending threshold fires), drop roll, bar and shadow hidden, ChessWipeOut
    /// posted, the death event, statuses cleared.
    virtual void MonsterDeath();
    /// Spawns the row's death pieces when it has them; balls in flight predict their paths again.
    virtual void MonsterDeathEvent();

    // Readiness: due by the action intervals and not frozen.
    /// An entry of that type is due: interval -1 always, 0 only on the piece's first turn, n every n turns.
    bool isCanRunAction(eMonsterActionType action) const;
    bool isCanRunMoveAction(eMonsterActionType action) const;
    bool isCanButtomAtk() const;
    bool isCanRemoteShootAtk() const;
    bool isCanSummonMonster() const;
    bool isCanHealMonster() const;
    bool isCanHealNineMonster() const;
    bool isCanShootDoubleAtk() const;
    bool isCanAtk() const;
    /// Whether the piece acts in the coming monster phase, as far as is known at the turn's start.
    bool isReadyForNextPhase() const;
    bool isCanNormalMove() const;
    bool isCanJumpMove() const;
    bool isCanJumpMoveExtrusion() const;
    bool isCanRandomHorizontalMove() const;
    bool isCanPortalMove() const;
    bool isRoundMove() const;
    bool IsCanMove() const;
    eMonsterActionType GetMonsterMoveType() const;

    /// "move" once, then idle; its duration, or the configured down-move time without it.
    virtual float PlayMoveAnim();
    // Own moves; the move pipeline changes the grid.
    /// The down move's animation when a down move is due; its duration.
    virtual float NormalMoveAction();
    /// Sets the anchor to endIdx and jumps there along an arc 4 or 6 cell heights high.
    virtual void JumpMoveAction(engine::Vector2Int endIdx);
    /// Sets the anchor to endIdx and slides there in 0.5 s.
    virtual void PortalMoveAction(engine::Vector2Int endIdx);
    /// The transform's local position with the piece anchored at cell.
    engine::Vector3 CellCentre(engine::Vector2Int cell);

    // Actions of the monster phase; each acts only when ready.
    virtual void NormalAtkRound();
    virtual void BossAtkRound();
    /// Charge from row 0 to the player and back (or off the board); its readiness.
    virtual bool ButtomAtkAction();
    virtual void RemoteShootAction();
    virtual void RemoteDoubleShootAction();
    virtual void SummonMonsterAction();
    virtual void HealMonsterAction();
    virtual void HealNineMonsterAction();
    /// Takes a hit: the global multiplier of its type, then survival, hit animation or death, then the fly
    /// text.
    virtual void Damage(int damage, DamageType damageType);
    /// A collider entered the piece's trigger; nothing in the base class.
    virtual void OnTriggerEnter2D(engine::GameObject& other);

    /// Stores min(value, StartHp), fires the thresholds now due and refreshes the bar.
    void SetHP(int value);
    void ResetMoveData();
    void AddBuff(BuffSpecialStatus status);
    void RemoveBuff(BuffSpecialStatus status) { buffCounter.erase(status); }
    bool HasBuffStatus(BuffSpecialStatus status) const { return buffCounter.count(status) != 0; }
    void ClearBuff() { buffCounter.clear(); }
    /// Shows or hides the hit-point bar and the shadow.
    void isShowHp(bool isShow);
    void isShowShadow(bool isShadow);
    void isShowBoss(bool isShowBoss);
    /// Second child of its parent.
    void UpdateMonsterSiblingIndex();
    /// Past the last piece, so it draws over every piece.
    void SetMonsterTopSiblingIndex();

  protected:
    void RemapReferences(const engine::CloneMap& map) override;
    /// Whether the object is on the balls' layer.
    static bool IsBall(const engine::GameObject& other);
    /// Sets the rectangle's size when the piece has a rect transform.
    void SetRectSize(engine::Vector2 size);

  private:
    /// Both rounds: a charge, or else every other ready action.
    void AtkRound();
    /// Ends a charge or a shot from row 0 of a piece that leaves the board after attacking.
    void ButtomElimEnd();
    /// Leaves the board from row 0: marked as gone, statuses cleared, then MonsterButtomElim posted.
    void LeaveFromBottom();
    /// Hides the bar and shadow when the piece leaves the board after this attack.
    void HideWhenLeaving();
    /// Heals by amount (capped) with its fly text at the piece.
    void ReceiveHeal(int amount);
    void DeathCreateMonster();
    engine::SkeletonAnimation* Skeleton() const;
    /// Plays name on track 0 when the skeleton has it; its duration, or -1 when missing.
    float PlayAnim(std::string_view name, bool loop);
    void BuildThresholds();
    /// Some attack or other action is due at that count of phases and the piece is not frozen.
    bool CanAtkAt(int turn) const;
    void CheckHpEvent();
};

}  // namespace zumzum
