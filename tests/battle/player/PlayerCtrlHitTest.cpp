// The avatar taking monster hits: the miss roll, the damage, the one-time unyielding save and its lock for
// the rest of the monster phase, and the death post.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AvatarFixture.h"

namespace zumzum::test {
namespace {

using Texts = std::vector<std::string>;

// 10 HP minus 10 is 0, which already counts as deadly: HP is set to 1 and the text replaces the
// damage number.
TEST_F(AvatarTest, UnyieldingSavesTheHitThatLeavesExactlyZero) {
    avatar->_player = Stats(10, 100);
    avatar->_player->unyielding = true;
    // Has to follow the assignment of new Stats, which would overwrite missProb. It is needed
    // because even a chance of 0 misses on a draw of 0.
    NeverMiss();
    Post(GameEventEnum::PlayerHit, Hit(10));
    EXPECT_EQ(avatar->HP(), 1);
    EXPECT_EQ(journal.Strings(), (Texts{"Immunity"}));
    EXPECT_EQ(journal.texts[0].colorId, 1005);
    EXPECT_EQ(journal.gameOvers, 0);
    EXPECT_FALSE(avatar->_player->unyielding) << "used up";
}

// The same numbers as above without the talent, so the flag alone decides between 1 HP and
// GameOver.
TEST_F(AvatarTest, WithoutUnyieldingTheHitThatLeavesExactlyZeroKills) {
    avatar->_player = Stats(10, 100);
    NeverMiss();
    Post(GameEventEnum::PlayerHit, Hit(10));
    EXPECT_EQ(avatar->HP(), 0);
    EXPECT_EQ(journal.Strings(), (Texts{"-10"}));
    EXPECT_EQ(journal.texts[0].colorId, 1006);
    EXPECT_EQ(journal.gameOvers, 1);
}

TEST_F(AvatarTest, UnyieldingSavesOnceAndLocksTheHpUntilTheMonsterPhaseEnds) {
    avatar->_player = Stats(10, 100);
    avatar->_player->unyielding = true;
    NeverMiss();
    avatar->OnPlayerHit(Hit(11));
    EXPECT_EQ(avatar->HP(), 1);
    EXPECT_FALSE(avatar->_player->unyielding);
    EXPECT_TRUE(avatar->roundLockHp);
    // The talent is already spent, so only roundLockHp can stop this hit.
    avatar->OnPlayerHit(Hit(50));
    EXPECT_EQ(avatar->HP(), 1) << "the rest of the phase does no harm";
    EXPECT_EQ(journal.Strings(), (Texts{"Immunity", "Immunity"}));
    EXPECT_EQ(journal.texts[0].colorId, 1005);
    EXPECT_EQ(journal.gameOvers, 0);

    // Ends the lock but does not give the talent back, so the next hit can kill.
    avatar->MonsterRoundEnd();
    avatar->OnPlayerHit(Hit(5));
    // 1 minus 5 is held at 0, while the floating text still shows the full 5.
    EXPECT_EQ(avatar->HP(), 0) << "saved once per battle scene";
    EXPECT_EQ(journal.Strings().back(), "-5");
    EXPECT_EQ(journal.gameOvers, 1);
}

TEST_F(AvatarTest, AMissFloatsMissAndChangesNothing) {
    // A chance of 100 reaches every possible draw, so no seed is needed.
    avatar->_player->missProb = 100;
    avatar->OnPlayerHit(Hit(40));
    EXPECT_EQ(avatar->HP(), 100);
    EXPECT_EQ(journal.Strings(), (Texts{"MISS"}));
    EXPECT_EQ(journal.texts[0].colorId, 1002);
    EXPECT_FALSE(avatar->isHiting) << "no hit animation";
}

TEST_F(AvatarTest, BossGuardTakesEightyFromABossHitOfAHundredAndPlaysTheHitOnce) {
    avatar->_player = Stats(200, 200);
    avatar->_player->forBossAtkFactor = 20;
    NeverMiss();
    Post(GameEventEnum::PlayerHit, Hit(100, true));
    // 20 percent off 100 leaves 80, and 200 minus 80 is 120. The second hit of 10 does 8, giving
    // 112.
    EXPECT_EQ(avatar->HP(), 120);
    EXPECT_EQ(journal.Strings(), (Texts{"-80"}));
    EXPECT_TRUE(avatar->isHiting);
    EXPECT_EQ(body->GetCurrentAnimatorStateInfo(0).name, "hit");
    // Six frames are 0.1 s, a fifth of the 0.5 s hit clip on the arms. A restart would put
    // normalizedTime back to 0, below the 0.1 checked.
    Frames(6);
    Post(GameEventEnum::PlayerHit, Hit(10, true));
    EXPECT_EQ(avatar->HP(), 112);
    EXPECT_GT(arms->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f)
        << "the playing hit is not restarted";
}

TEST_F(AvatarTest, TheHitAnimationEndsWithTheLongestClipActuallyPlayed) {
    // At creation the first animator stood in "idle" (1 s); the hit clips last 0.3 s and 0.5 s.
    avatar->PlayHitAnim();
    // The body's 0.3 s clip is over by now but the arms' 0.5 s clip is not, so the flag must still
    // be set.
    Frames(27);  // 0.45 s
    EXPECT_TRUE(avatar->isHiting);
    Frames(6);  // 0.55 s
    // Had the 1 s idle clip set the length, the flag would still be true here.
    EXPECT_FALSE(avatar->isHiting);
}

// A hit posted while the avatar is off is lost, not kept for later: two hits of 30 take 100 to 70,
// not to 40.
TEST_F(AvatarTest, HitsReachTheAvatarOnlyWhileItIsEnabled) {
    NeverMiss();
    avatar->gameObject()->SetActive(false);
    Post(GameEventEnum::PlayerHit, Hit(30));
    EXPECT_EQ(avatar->HP(), 100);
    avatar->gameObject()->SetActive(true);
    Post(GameEventEnum::PlayerHit, Hit(30));
    EXPECT_EQ(avatar->HP(), 70);
}

}  // namespace
}  // namespace zumzum::test
