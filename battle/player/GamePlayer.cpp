/*
 * Builds the player's battle stats from the saved data and talents, then answers hit and heal
 * questions from them. The values are read once in FromData; later calls use the stored fields and
 * do not go back to Data.
 */
#include "battle/player/GamePlayer.h"

#include <cmath>

#include "battle/BattleEvents.h"
#include "data/player/Data.h"
#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/WholeScale.h"

namespace zumzum {

GamePlayer GamePlayer::FromData(Data& data) {
    GamePlayer player;
    player.hpUpLimit = data.TotalHP();
    // Taken from the limit just stored, so the player starts at full health.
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
    // Both chances are whole percentages and add up: 10 plus 5 for a remote hit gives 15, passed
    // on as 0.15. A close hit uses the first alone.
    const int percent = missProb + (args.isRemote ? remotePawnMissFactor : 0);
    return CommonFunction::isRandomHit(static_cast<float>(percent) * 0.01f, 10000);
}

int GamePlayer::PlayerHitDamage(const PlayerHitArgs& args) const {
    // The boss guard lowers a boss's hit by its percentage, down to nothing.
    const int percent = args.isBoss ? -std::min(forBossAtkFactor, 100) : 0;
    // A guard of 30 passes -30, and one of 150 is capped and passes -100. Without the cap the
    // percentage would fall below -100 and turn the damage negative.
    return whole::RaiseByPercent(percent, args.atk);
}

int GamePlayer::RaisedHeal(float amount) const {
    return whole::RaiseByPercent(healthUpFactor, amount);
}

}  // namespace zumzum
