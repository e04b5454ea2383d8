#pragma once
// The loot of one stage: a budget drawn from the level row when the stage loads, the drops each dying piece
// rolls, their flight home at the end of a player turn, and the award lists of the result.
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "battle/BattleEvents.h"
#include "battle/drops/eDropType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/core/ObjPool.h"
#include "foundation/core/SingleInstance.h"

namespace zumzum {

class BaseMonster;
class EquipInfo;
class LevelConfigInfo;
class ScrollInfo;

class StageDropManager : public Utils::SingleInstance<StageDropManager> {
  public:
    /// Objects built ahead per drop type, index type - 1.
    static constexpr int poolInitCount[7] = {5, 1, 1, 1, 1, 3, 3};

    /// Dress an equipment or scroll drop object with the item view of what it holds; set by the interface
    /// at start-up (the battle draws no item cells). Unset, the drop shows its plain picture.
    static inline std::function<void(engine::GameObject& drop, const EquipInfo& item)> showEquipView;
    static inline std::function<void(engine::GameObject& drop, const ScrollInfo& scroll)> showScrollView;

    int stageTotalMonsterCount = 0;
    /// Parent of every drop object; set when the battle scene is built.
    engine::Ref<engine::Transform> dropParent;

    // The stage's budget.
    int maxEquipDropCount = 0;
    int MaxScroll = 0;
    int maxDiamond = 0;
    int residueEquip = 0;
    int residueScroll = 0;
    int residueDiamond = 0;
    std::vector<int> equipDropList;
    int StageSingleMonsterGold = 0;
    int MonsterExpDropValue = 0;
    float scrollProb = 0;
    float equipProb = 0;
    float diamondProb = 0;

    // The current turn.
    /// Drop objects of the turn per type; types in the order first dropped.
    std::vector<std::pair<eDropType, std::vector<engine::Ref<engine::GameObject>>>> roundDropList;
    int curRoundDropGold = 0;
    int curRoundSkillBallCount = 0;
    bool isFristBallBack = false;
    engine::Vector2 fristBallPos;

    std::map<eDropType, ObjPool> allDropPools;

    // The stage's totals.
    int totalDropGold = 0;
    int totalDiamondDropCount = 0;
    int totalExp = 0;
    std::vector<int> scrollTotalDropList;
    std::vector<int> equipTotalDropList;

    /// The piece whose drops are being placed.
    engine::Ref<BaseMonster> monster;

    /// Builds poolInitCount hidden objects of every type under dropParent.
    void InitDropPool();
    /// Listens to FristBallBack.
    void RegisterEvent();
    void RemoveEvent();
    /// At battle start: totals and the turn emptied, drops still shown pooled again, flights of the last
    /// battle disowned, objects of a scene already left forgotten; the budget is left alone.
    void Clear();
    /// Draws the stage's budget from the current level row.
    void ResolveStageDrop(int totalMonsterCount);
    /// Draws the stage's budget from that level row; without one the stage drops only what pieces give.
    void ResolveStageDrop(int totalMonsterCount, const LevelConfigInfo* row);
    /// A piece died: experience, gold and the budget rolls.
    void OnMonsterDeath(BaseMonster* m);
    /// One skill ball more this turn, dropped at the piece.
    void DropSkillBall(BaseMonster* monster);
    /// A health drop at the piece.
    void DropHpHealth(BaseMonster* monster);
    /// An add-ball drop that falls from the piece to the height of downPos.
    void DropAddBall(BaseMonster* monster, engine::Vector2 downPos);
    /// At the end of a player turn: every drop flies home; callBack (may be empty) runs when the last lands,
    /// or at once when nothing flies.
    void PickupDrop(std::function<void()> callBack);
    // One drop of that kind at the remembered piece, without a roll and without touching the residues.
    void CreateEquipDrop();
    void CreateScrollDrop();
    void CreateDiamondDrop();
    /// The first ball of the turn is back at pos: the turn's add-ball drops fly there.
    void MoveToFristBallPos(engine::Vector3 pos);
    /// The stage is won: the unspent budget drops at the piece.
    void OnStagePass(BaseMonster* monster);
    /// The result payload of the stage.
    StageResultArgs GetStageTotalDropInfo() const;
    /// Every coin dropped in the stage, those of the turn not yet picked up among them.
    int StageGold() const { return totalDropGold + curRoundDropGold; }

  private:
    /// A shown drop object of that type from its pool (built when the pool has none), listed for the turn.
    engine::GameObject* CreateDropGo(eDropType type);
    /// CreateDropGo placed at a drop point of the remembered piece.
    engine::GameObject* CreateDropAtPiece(eDropType type);
    /// The turn's coins for n gold: big coins of 100, then small ones of 10.
    void DropGold(int n);
    /// One roll of a budget: true (and the residue spent) when a drop is due.
    static bool RollBudget(int& residue, float prob);
    /// Where a drop of that type ends its flight, in world space; null when its point is missing.
    static std::optional<engine::Vector3> PickUpEnd(eDropType type);
    /// A drop of the pick-up landed.
    void OnDropArrive(eDropType type, engine::Ref<engine::GameObject> drop, int battle);
    /// The turn's pick-up is over: its continuation, then the skill picks and the gold of the turn, each
    /// given once.
    void FinishPickUp();
    /// Hidden and returned to its type's pool.
    void Recycle(eDropType type, const engine::Ref<engine::GameObject>& drop);
    /// The turn's records start again.
    void NewRoundStart();

    int m_flying = 0;
    std::function<void()> m_pickUpCallBack;
    /// Counts the battles started, so that a flight of an earlier battle changes nothing.
    int m_battle = 0;
    bool m_dataChecked = false;
};

}  // namespace zumzum
