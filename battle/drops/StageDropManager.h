#pragma once
// The loot of one stage: a budget drawn from the level row when the stage loads, the drops each dying piece
// rolls, their flight home at the end of a player turn, and the award lists of the result.
#include <functional>
#include <map>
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

class StageDropManager : public Utils::SingleInstance<StageDropManager> {
  public:
    /// Objects built ahead per drop type, index type - 1.
    static constexpr int poolInitCount[7] = {5, 1, 1, 1, 1, 3, 3};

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
    /// At battle start: totals, the turn and the pools emptied; the budget is left alone.
    void Clear();
    /// Draws the stage's budget from the current level row.
    void ResolveStageDrop(int totalMonsterCount);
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
};

}  // namespace zumzum
