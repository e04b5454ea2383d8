/*
 * Tells whether a piece moves in a given step by comparing the sequence GameData gives for its own
 * move kind and boss flag with that of the queried pair.
 */
#include "battle/monsters/MonsterMoveRules.h"

#include "battle/board/GameData.h"
#include "battle/monsters/BaseMonster.h"

namespace zumzum {

bool MonsterMoveRules::IsMoveOnCurSequence(const BaseMonster& piece, eMonsterActionType curMoveType,
                                           bool isBoss) {
    return GameData::GetMoveSequence(piece.GetMonsterMoveType(), piece.isBoss()) ==
           GameData::GetMoveSequence(curMoveType, isBoss);
}

bool MonsterMoveRules::IsOnNormalSequence(const BaseMonster& piece) {
    return IsMoveOnCurSequence(piece, eMonsterActionType::eNormalMove, false);
}

}  // namespace zumzum
