#include "battle/player/GamePlayer.h"

#include <cmath>

#include "battle/BattleEvents.h"
#include "data/player/Data.h"
#include "foundation/utils/CommonFunction.h"

namespace zumzum {

GamePlayer GamePlayer::FromData(Data& data) {
    GamePlayer player;
    player.hpUpLimit = data.TotalHP();
    player.hp = player.hpUpLimit;
    player.atk = data.TotalATK();
    player.healthUpFactor = data.TalentHealthUpFactor();
    player.missProb = data.TalentmissProb();
    player.remotePawnMissFactor = data.TalentRemotePawnMissFactor();
    player.forBossAtkFactor = data.TalentforBossAtkFactor();
    player.unyielding = data.TalentUnyielding();
    player.startSkill = data.TalentStartSkill();
    player.getSkillRestoreHp = data.TalentSkillRestoreHp();
    player.closePawnDamageFactor = data.TalentClosePawnDamageFactor();
    player.equipUpFactor = data.TalentEquipBuff();
    player.toBossAtkFactor = data.TalentToBossAtkFactor();
    player.tenDamageFactor = data.TalentTenDamageFactor();
    player.hundredDamageFactor = data.TalentHundredDamageFactor();
    player.normalBallRandomSuperBallFactor = data.TalentNormalBallRandomSuperBallFactor();
    player.getNormalBallAddBallFactor = data.TalentNormalBallAddBallFacto();
    player.dangerPerception = data.TalentDangerPerception();
    player.startSpin = data.TalentStartSpin();
    return player;
}

bool GamePlayer::isMiss(const PlayerHitArgs& args) const {
    const int percent = missProb + (args.isRemote ? remotePawnMissFactor : 0);
    return CommonFunction::isRandomHit(static_cast<float>(percent) * 0.01f, 10000);
}

int GamePlayer::PlayerHitDamage(const PlayerHitArgs& args) const {
    const float factor = args.isBoss ? 1.0f + static_cast<float>(forBossAtkFactor) * 0.01f : 1.0f;
    return static_cast<int>(std::floor(factor * args.atk));
}

}  // namespace zumzum
