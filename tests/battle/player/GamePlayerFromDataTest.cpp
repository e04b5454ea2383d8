// The battle stats come from the player data: totals, the talents the battle reads, built on the avatar's
// first use and again after the battle scene was left.
#include <gtest/gtest.h>

#include <vector>

#include "../../data/player/DataFixture.h"
#include "battle/board/GameData.h"
#include "battle/player/GamePlayer.h"
#include "battle/player/PlayerCtrl.h"

namespace zumzum::test {
namespace {

// Checks that GamePlayer::FromData takes each total and talent from the player data, and that
// PlayerCtrl keeps the stats it built until GameData::ClearOnExitScene. Expected values are read
// from the same Data object rather than written as literals, so a change in the game tables does
// not break them. FullTracks changes the talents in LocalData, and where a test calls it decides
// whether the stats under test were built before or after that change.
class GamePlayerFromDataTest : public DataTest {
  protected:
    void FullTracks() {
        LocalData::SetTalent(30);
        LocalData::SetTalentR(15);
    }
};

TEST_F(GamePlayerFromDataTest, StatsTakeTheTotalsAndEachTalentFromItsOwnValue) {
    // Must come before FromData, which returns a plain value that later talent changes do not
    // reach.
    FullTracks();
    Data& player = data();
    const GamePlayer stats = GamePlayer::FromData(player);
    EXPECT_EQ(stats.hpUpLimit, player.TotalHP());
    EXPECT_EQ(stats.hp, stats.hpUpLimit);
    EXPECT_EQ(stats.atk, player.TotalATK());
    // The two lists pair up by position, so a new talent needs the same place in both. Swapped
    // fields show only where their values differ.
    EXPECT_EQ((std::vector<int>{stats.healthUpFactor, stats.missProb, stats.remotePawnMissFactor,
                                stats.forBossAtkFactor, stats.getSkillRestoreHp, stats.closePawnDamageFactor,
                                stats.equipUpFactor, stats.toBossAtkFactor, stats.tenDamageFactor,
                                stats.hundredDamageFactor, stats.normalBallRandomSuperBallFactor,
                                stats.getNormalBallAddBallFactor, stats.dangerPerception}),
              (std::vector<int>{player.TalentHealthUpFactor(), player.TalentmissProb(),
                                player.TalentRemotePawnMissFactor(), player.TalentforBossAtkFactor(),
                                player.TalentSkillRestoreHp(), player.TalentClosePawnDamageFactor(),
                                player.TalentEquipBuff(), player.TalentToBossAtkFactor(),
                                player.TalentTenDamageFactor(), player.TalentHundredDamageFactor(),
                                player.TalentNormalBallRandomSuperBallFactor(),
                                player.TalentNormalBallAddBallFacto(), player.TalentDangerPerception()}));
    EXPECT_EQ(
        (std::vector<bool>{stats.unyielding, stats.startSkill, stats.startSpin}),
        (std::vector<bool>{player.TalentUnyielding(), player.TalentStartSkill(), player.TalentStartSpin()}));
    // Without this the comparison above would also pass with all three flags false on both sides.
    EXPECT_TRUE(stats.unyielding) << "the full tracks own the save";
}

TEST_F(GamePlayerFromDataTest, TheAvatarBuildsItsStatsOnFirstUseAndAgainAfterLeavingTheScene) {
    auto* avatar = engine::GameObject::Create("Player")->AddComponent<PlayerCtrl>();
    // Read before the talents change, as the baseline for the last check.
    const int fresh = data().TotalHP();
    EXPECT_EQ(avatar->HPUpLimit(), fresh);
    // Marks the stats already built: a rebuild would put HP back to the full total, so reading 1
    // below proves there was none.
    avatar->SetHP(1);
    FullTracks();
    EXPECT_EQ(avatar->HP(), 1) << "kept for the rest of the scene";
    GameData::ClearOnExitScene();  // the battle scene is left
    // The next read rebuilds from the data as it is now, so both the 1 HP and the old talents are
    // gone.
    EXPECT_EQ(avatar->HP(), data().TotalHP());
    EXPECT_GT(avatar->HP(), fresh);
}

}  // namespace
}  // namespace zumzum::test
