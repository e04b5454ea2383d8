#pragma once
// The player's battle stats: health, attack and the talent values the battle reads, taken from the player
// data once per battle scene.
namespace zumzum {

class Data;
struct PlayerHitArgs;

class GamePlayer {
  public:
    /// The stats of the player data now: health and attack totals, talents as their raw percentages or
    /// owned flags.
    static GamePlayer FromData(Data& data);

    int hpUpLimit = 0;
    int hp = 0;
    int atk = 0;
    // Talent values the battle reads.
    int healthUpFactor = 0;
    int missProb = 0;
    int remotePawnMissFactor = 0;
    int forBossAtkFactor = 0;
    /// The one-time survival of a killing hit; used up by it.
    bool unyielding = false;
    bool startSkill = false;
    int getSkillRestoreHp = 0;
    // Talent values recorded for the developer panel; the battle does not read them.
    int closePawnDamageFactor = 0;
    int equipUpFactor = 0;
    int toBossAtkFactor = 0;
    int tenDamageFactor = 0;
    int hundredDamageFactor = 0;
    int normalBallRandomSuperBallFactor = 0;
    int getNormalBallAddBallFactor = 0;
    int dangerPerception = 0;
    bool startSpin = false;
    int CRIFactor = 0;

    /// Rolls the miss chance (missProb, plus remotePawnMissFactor for a remote hit, in percent): true when
    /// that chance x 10000 reaches an integer drawn from 0 to 10000, both ends included.
    bool isMiss(const PlayerHitArgs& args) const;
    /// The hit's attack, lowered by forBossAtkFactor percent for a boss (to 0 at most), rounded down.
    int PlayerHitDamage(const PlayerHitArgs& args) const;
    /// A heal of amount raised by healthUpFactor percent, rounded down.
    int RaisedHeal(float amount) const;
};

}  // namespace zumzum
