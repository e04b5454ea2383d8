#pragma once
// What the move pipeline asks of a piece: its move kind and step, whether it may move this turn, and where
// its transform sits on a cell. Anchors only (a placeholder has no row).
#include "battle/monsters/MonsterTypes.h"
#include "engine/core/Math.h"
#include "engine/core/Vector2Int.h"

namespace zumzum {

class BaseMonster;

class MonsterMoveRules {
  public:
    MonsterMoveRules() = delete;
    /// The type of the first move entry; eNone without one.
    static eMonsterActionType GetMonsterMoveType(const BaseMonster& piece);
    /// Whether the piece's own step equals the step of curMoveType for isBoss.
    static bool IsMoveOnCurSequence(const BaseMonster& piece, eMonsterActionType curMoveType, bool isBoss);
    /// On the normal step (step 1).
    static bool IsOnNormalSequence(const BaseMonster& piece);
    /// A move entry of that type is due this turn.
    static bool IsMoveDue(const BaseMonster& piece, eMonsterActionType type);
    /// Not frozen, a round move due, not moved yet this turn and not held up.
    static bool IsCanMove(const BaseMonster& piece);
    /// The transform's local position with the piece anchored at cell.
    static engine::Vector3 CellPosition(BaseMonster& piece, engine::Vector2Int cell);
    /// The down or sideways move's duration (no "move" animation yet: the configured down-move time).
    static float NormalMoveTime();
    /// The random move's duration for the piece's kind (jump: the configured time, portal: 0.5 s).
    static float RandomMoveTime(const BaseMonster& piece);
};

}  // namespace zumzum
