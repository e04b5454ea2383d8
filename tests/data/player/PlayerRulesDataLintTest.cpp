// The data lint of the player rules: the shipped settings and tables hold what the wallet, energy, level,
// box and tutorial rules read, so no bad value reaches a running game.
#include <gtest/gtest.h>

#include <string>

#include "data/player/EnergyRecovery.h"
#include "data/player/LocalKeyTable.h"
#include "data/settings/SettingsFixture.h"
#include "data/tables/AwardType.h"
#include "data/tables/ShippedTables.h"
#include "support/LogCapture.h"

namespace zumzum::test {
namespace {

class PlayerRulesSettingsLint : public SettingsTest {
  protected:
    void SetUp() override {
        SettingsTest::SetUp();
        UseShippedAssets();
    }
};

TEST_F(PlayerRulesSettingsLint, EnergyHasAPositiveMaximumAndRecoveryPeriod) {
    ASSERT_NE(ConfigOther::i(), nullptr);
    EXPECT_GT(ConfigOther::i()->m_PowerMax, 0);
    EXPECT_GT(ConfigOther::i()->m_PowerRecover, 0) << "the recovery tick divides by it";
    LogCapture log;
    EnergyRecovery::FromSettings(ConfigOther::i());
    EXPECT_TRUE(log.lines.empty());
}

class PlayerRulesTablesLint : public ShippedTablesTest {};

TEST_F(PlayerRulesTablesLint, EveryLevelNeedsExperienceAndNoFeatureClosesAgain) {
    const auto levels = PlayerExpConfigInfo::GetAllInfo(1);
    ASSERT_FALSE(levels.empty());
    int rank = 0;
    for (const PlayerExpConfigInfo* level : levels) {
        EXPECT_GT(level->m_exp, 0) << "level " << level->m_Id << ": the progress bar divides by it";
        EXPECT_GE(level->m_unlockIndex, rank) << "level " << level->m_Id << " closes a feature opened before";
        rank = level->m_unlockIndex;
    }
}

TEST_F(PlayerRulesTablesLint, AFreshPlayersLevelAndStageHaveRows) {
    EXPECT_TRUE(HasRow<PlayerExpConfigInfo>(LocalKeyTable::lv.def));
    EXPECT_TRUE(HasRow<LevelConfigInfo>(LocalKeyTable::LevelIndex.def));
}

// Reward lists grant gold, diamonds, energy, stones and scrolls; experience only where the stage result adds
// it itself, so a box that lists it would show a reward it never grants.
TEST_F(PlayerRulesTablesLint, RewardListsNameOnlyKindsThatAreGranted) {
    const int lastGranted = static_cast<int>(AwardType::Scroll06);
    for (const BoxInfo* box : BoxInfo::GetAllInfo(1))
        for (int key : box->m_AwardKey)
            EXPECT_TRUE(key >= 1 && key <= lastGranted) << "box " << box->m_Id << " lists award " << key;
    for (const LevelConfigInfo* stage : LevelConfigInfo::GetAllInfo(1))
        for (int key : stage->m_AwardKey1)
            EXPECT_TRUE(key >= 1 && key <= static_cast<int>(AwardType::Exp))
                << "stage " << stage->m_Id << " lists award " << key;
}

TEST_F(PlayerRulesTablesLint, BoxesExistAndEachNeedsALayerOfAnExistingStage) {
    const auto boxes = BoxInfo::GetAllInfo(1);
    ASSERT_FALSE(boxes.empty()) << "the home screen always offers a box";
    for (const BoxInfo* box : boxes) {
        EXPECT_TRUE(HasRow<LevelConfigInfo>(box->m_Level)) << "box " << box->m_Id;
        EXPECT_GT(box->m_Layer, 0) << "box " << box->m_Id;
    }
}

TEST_F(PlayerRulesTablesLint, EveryTutorialStepNamesItsTargetObject) {
    for (const GuideInfo* step : GuideInfo::GetAllInfo(1))
        EXPECT_FALSE(step->m_Stamplet.empty()) << "guide step " << step->m_Id;
}

}  // namespace
}  // namespace zumzum::test
