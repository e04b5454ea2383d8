#pragma once
// The steps of the monster move pipeline that MonsterCtrl::MoveMonster runs in turn: each changes the grid
// at once and starts the transforms' slides, returning how long they take.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2Int.h"

namespace zumzum {

class BaseMonster;

class MonsterMovePipeline {
  public:
    MonsterMovePipeline() = delete;
    /// Owner of the pipeline's waits: the turn controller's object, set when the controller wakes.
    static inline engine::Ref<engine::GameObject> timerOwner;
    /// The move sound.
    static constexpr int kMoveSound = 12;

    /// The normal step: marks who is free, lifts the free random movers into randomMonsterList and moves
    /// the free walkers down one row; the down moves' duration.
    static float MonsterNormalMove(std::vector<BaseMonster*>& randomMonsterList);
    /// Places each listed piece on a random free square of its width; one without such a square goes back
    /// where it was. False only for an empty list.
    static bool RandomMoveMonster(const std::vector<BaseMonster*>& randomMoveMonsterList, bool isBossRound);
    /// Lifts the free bosses that jump or teleport off the grid.
    static void GetRandomBossList(std::vector<BaseMonster*>& bossMonsterList);
    /// The detour step: pieces held up by an obstacle directly below them step sideways; how long to wait.
    static float LeftRightNormalMove();

    /// Moves the piece in the grid to cell and slides its transform there over seconds.
    static void MoveTo(BaseMonster& piece, engine::Vector2Int cell, float seconds);
};

}  // namespace zumzum
