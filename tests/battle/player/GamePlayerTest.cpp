// The battle stats' two rules: the miss roll (both ends of the draw included) and the boss factor.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>

#include "battle/BattleEvents.h"
#include "battle/player/GamePlayer.h"
#include "engine/core/Random.h"

namespace zumzum::test {
namespace {

/// A seed whose first draw from 0 to 10000 is `value`.
uint32_t SeedForFirstDraw(int value) {
    // The loop has no bound, so a value outside 0 to 10000 would never return. The upper limit of
    // Range is exclusive, hence 10001. The search leaves the generator one draw further on, so
    // callers must call InitState with the returned seed before the roll they test.
    for (uint32_t seed = 0;; ++seed) {
        engine::Random::InitState(seed);
        if (engine::Random::Range(0, 10001) == value) return seed;
    }
}

GamePlayer WithMiss(int missProb, int remotePawnMissFactor = 0) {
    GamePlayer player;
    player.missProb = missProb;
    player.remotePawnMissFactor = remotePawnMissFactor;
    return player;
}

TEST(GamePlayerTest, MissOneHundredMissesEveryDraw) {
    // A fixed seed makes the same 500 draws come up on every run.
    engine::Random::InitState(7);
    const GamePlayer player = WithMiss(100);
    for (int i = 0; i < 500; ++i)
        ASSERT_TRUE(player.isMiss(PlayerHitArgs{})) << "draw " << i;
}

// The roll misses when the chance is greater than or equal to the draw, so a chance of zero still
// loses to a draw of 0 but not to a draw of 1.
TEST(GamePlayerTest, MissZeroStillMissesOnADrawOfZeroOnly) {
    const GamePlayer player = WithMiss(0);
    engine::Random::InitState(SeedForFirstDraw(0));
    EXPECT_TRUE(player.isMiss(PlayerHitArgs{})) << "0 >= 0";
    engine::Random::InitState(SeedForFirstDraw(1));
    EXPECT_FALSE(player.isMiss(PlayerHitArgs{}));
}

// The percentages add up and count in hundredths against the draw: 0 + 100 gives 10000, which
// reaches 5000, while a close hit keeps 0 and does not. Reusing one seed leaves the remote flag as
// the only difference.
TEST(GamePlayerTest, TheRemoteFactorAddsOnlyForRemoteHits) {
    const GamePlayer player = WithMiss(0, 100);
    const uint32_t seed = SeedForFirstDraw(5000);
    engine::Random::InitState(seed);
    EXPECT_TRUE(player.isMiss(PlayerHitArgs{true, false, 10}));
    engine::Random::InitState(seed);
    EXPECT_FALSE(player.isMiss(PlayerHitArgs{false, false, 10}));
    // 50 % reaches a draw of exactly 5000.
    engine::Random::InitState(seed);
    EXPECT_TRUE(WithMiss(50).isMiss(PlayerHitArgs{}));
}

// Parameters are the boss flag, the guard percentage, the attack and the expected damage.
class BossFactorTest : public ::testing::TestWithParam<std::tuple<bool, int, float, int>> {};

TEST_P(BossFactorTest, BossGuardLowersABossHitByItsPercentageRoundedDownAndNeverBelowZero) {
    const auto [isBoss, forBossAtkFactor, atk, expected] = GetParam();
    GamePlayer player;
    player.forBossAtkFactor = forBossAtkFactor;
    EXPECT_EQ(player.PlayerHitDamage(PlayerHitArgs{false, isBoss, atk}), expected);
}

// 15 percent off 7 leaves 5.95, which becomes 5, and 150 percent off 50 would be -25 but stops at
// 0. A negative factor raises the hit, 100 to 120. 7 percent off 300 is exactly 279, so an error
// just below the whole number would show as 278.
INSTANTIATE_TEST_SUITE_P(
    Cases, BossFactorTest,
    ::testing::Values(std::make_tuple(true, 20, 100.0f, 80), std::make_tuple(true, -20, 100.0f, 120),
                      std::make_tuple(false, 20, 100.0f, 100), std::make_tuple(true, 0, 10.9f, 10),
                      std::make_tuple(true, 15, 7.0f, 5), std::make_tuple(true, 100, 50.0f, 0),
                      std::make_tuple(true, 150, 50.0f, 0), std::make_tuple(true, 7, 300.0f, 279)));

// 5 percent on 200 is exactly 210; a product slightly under that would lose a whole point when cut
// to an integer.
TEST(GamePlayerTest, HerbalismRaisesAHealToTheExactWholeAmount) {
    GamePlayer player;
    player.healthUpFactor = 5;
    EXPECT_EQ(player.RaisedHeal(200), 210) << "not 209 from 1.05f x 200";
    player.healthUpFactor = 0;
    EXPECT_EQ(player.RaisedHeal(200), 200);
}

}  // namespace
}  // namespace zumzum::test
