#include "battle/monsters/MonsterMoveRules.h"

#include "battle/board/GameData.h"
#include "battle/monsters/BaseMonster.h"
#include "data/settings/GameSceneConfig.h"

namespace zumzum {

namespace {
constexpr float kPortalMoveTime = 0.5f;

bool IsDue(const MonsterAction& action, int curActionNum) {
    if (action.actionInterval == -1) return true;
    if (action.actionInterval == 0) return curActionNum == 0;
    return curActionNum % action.actionInterval == 0;
}
}  // namespace

eMonsterActionType MonsterMoveRules::GetMonsterMoveType(const BaseMonster& piece) {
    return piece.moveActionList.empty() ? eMonsterActionType::eNone : piece.moveActionList.front().actionType;
}

bool MonsterMoveRules::IsMoveOnCurSequence(const BaseMonster& piece, eMonsterActionType curMoveType,
                                           bool isBoss) {
    return GameData::GetMoveSequence(GetMonsterMoveType(piece), piece.isBoss()) ==
           GameData::GetMoveSequence(curMoveType, isBoss);
}

bool MonsterMoveRules::IsOnNormalSequence(const BaseMonster& piece) {
    return IsMoveOnCurSequence(piece, eMonsterActionType::eNormalMove, false);
}

bool MonsterMoveRules::IsMoveDue(const BaseMonster& piece, eMonsterActionType type) {
    for (const MonsterAction& action : piece.moveActionList)
        if (action.actionType == type && IsDue(action, piece.curActionNum)) return true;
    return false;
}

bool MonsterMoveRules::IsCanMove(const BaseMonster& piece) {
    using T = eMonsterActionType;
    const bool isRoundMove = IsMoveDue(piece, T::eNormalMove) || IsMoveDue(piece, T::eJumpMove) ||
                             IsMoveDue(piece, T::eJumpMoveExtrusion) || IsMoveDue(piece, T::ePortalMove);
    return !piece.isIce() && isRoundMove && !piece.isMove && piece.isNotIntercept;
}

engine::Vector3 MonsterMoveRules::CellPosition(BaseMonster& piece, engine::Vector2Int cell) {
    const engine::Vector2Int size = piece.GetSizeType();
    const float interval = GameData::monsterInterval;
    return {(GameData::monsterWidth + interval) * ((static_cast<float>(size.x) - 1) * 0.5f + cell.x),
            (GameData::monsterHeight + interval) * ((static_cast<float>(size.y) - 1) * 0.5f + cell.y), 0};
}

float MonsterMoveRules::NormalMoveTime() {
    const auto config = GameData::gameConfig();
    return config ? config->DownMoveTime : 0;
}

float MonsterMoveRules::RandomMoveTime(const BaseMonster& piece) {
    if (GetMonsterMoveType(piece) == eMonsterActionType::ePortalMove) return kPortalMoveTime;
    const auto config = GameData::gameConfig();
    return config ? config->JumpMoveTime : 0;
}

}  // namespace zumzum
