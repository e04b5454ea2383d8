#pragma once
// The board-wide operations of the monster phase: ready animations, the normal and boss attack phases, the
// spawn and die effects, the search for the most damaged piece, the revive's clearing, the kill-all at a
// pass, the draw order and the counts the turn controller and the stage result read. The move pipeline lives
// in files of its own.
#include <functional>
#include <vector>

#include "foundation/core/ObjPool.h"

namespace engine {
class Transform;
}

namespace zumzum {

class BaseMonster;

class MonsterCtrl {
  public:
    MonsterCtrl() = delete;

    /// Effect pools of spawns and deaths; replaced by empty pools on leaving the battle.
    static inline ObjPool monsterInPool;
    static inline ObjPool monsterDiePool;

    /// Leaving the battle scene: fresh, empty effect pools.
    static void ClearOnExitScene();
    /// The entry effect of a new piece under parent, for 0.5 s.
    static void ShowMonsterInEffect(BaseMonster* monster, engine::Transform* parent);
    /// The die effect of a wiped-out piece under parent, for 0.5 s.
    static void ShowMonsterDieEffect(BaseMonster* monster, engine::Transform* parent);
    /// Start of the player's turn: ready animation for pieces that act in the coming monster phase, idle for
    /// the others.
    static void CheckMonsterReadyAtkAnim();
    /// Every ready piece runs its normal round; true when some piece (boss or not) was ready.
    static bool MonsterNormalAtkRound();
    /// Every ready piece runs its boss round; true when some piece (boss or not) was ready.
    static bool MonsterBossAtkRound();
    /// The piece with the smallest hit-point fraction, props and obstacles left out; null when none.
    static BaseMonster* FindHpLowerMonster();
    /// The most damaged piece first, then every other monster anchored within range of it; empty when there
    /// is no most damaged piece.
    static std::vector<BaseMonster*> FindHpLowerMonsterNineList(int range);
    /// Diamond revive: every piece anchored in rows 0 to 2 that is neither a boss nor an obstacle dies.
    static void ResurgenceElimMonster();
    /// Stage passed: every piece that is not an obstacle dies.
    static void AllMonsterDeath();
    /// Whether some piece is not an obstacle and, unless isContaisProp, not a prop.
    static bool IsHasMonster(bool isContaisProp);
    /// Draw order: a piece nearer the player draws over those above it, within a row over its left neighbour.
    static void UpdateMonsterSibiling();
    /// Pieces left for the failed-stage report.
    static int GetResidualMonsterCount();
    /// Moves the board's pieces in four timed steps, then calls callback once.
    static void MoveMonster(std::function<void()> callback);
};

}  // namespace zumzum
