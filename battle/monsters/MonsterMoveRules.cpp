#include "battle/monsters/MonsterMoveRules.h"

#include "battle/board/GameData.h"
#include "battle/monsters/BaseMonster.h"
#include "data/settings/GameSceneConfig.h"

namespace zumzum {

namespace {
constexpr float kPortalMoveTime = 0.5f;
}  // namespace

bool MonsterMoveRules::IsMoveOnCurSequence(const BaseMonster& piece, eMonsterActionType curMoveType,
                                           bool isBoss) {
    return GameData::GetMoveSequence(piece.GetMonsterMoveType(), piece.isBoss()) ==
           GameData::GetMoveSequence(curMoveType, isBoss);
}

bool MonsterMoveRules::IsOnNormalSequence(const BaseMonster& piece) {
    return IsMoveOnCurSequence(piece, eMonsterActionType::eNormalMove, false);
}

float MonsterMoveRules::NormalMoveTime() {
    const auto config = GameData::gameConfig();
    return config ? config->DownMoveTime : 0;
}

float MonsterMoveRules::RandomMoveTime(const BaseMonster& piece) {
    if (piece.GetMonsterMoveType() == eMonsterActionType::ePortalMove) return kPortalMoveTime;
    const auto config = GameData::gameConfig();
    return config ? config->JumpMoveTime : 0;
}

}  // namespace zumzum
