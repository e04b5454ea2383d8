// Which skills may be offered (normal balls needed, show conditions and their limits) and the capped draw
// of the offered ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <vector>

#include "SkillConfigInfo.gen.h"
#include "battle/skills/SkillFixture.h"
#include "battle/skills/SkillOffer.h"

namespace zumzum::test {
namespace {

// Fills a small table of skill rows by hand and asks SkillOffer which of them may be offered for a
// given list of taken ids and number of normal balls. Eligible gives the full answer, and the two
// Draw forms pick from it at random, either one row that is not yet shown or up to a given number
// of different rows. Two tests use the shipped table through SkillSystem instead, where the ball
// count comes from the balls really held.
class SkillOfferTest : public SkillFixture {
  protected:
    // The defaults describe a row without restrictions: a condition id of 0 names no skill, and 0
    // normal balls are needed. Conditions and counts are matched by position, so both lists should
    // have the same length.
    SkillConfigInfo* Row(int id, int maxLimit, std::vector<int> conditions = {0},
                         std::vector<int> counts = {0}, int normalBalls = 0) {
        SkillConfigInfo& row = rows.emplace_back();
        row.m_Id = id;
        row.m_MaxLimit = maxLimit;
        row.m_showConditionList = std::move(conditions);
        row.m_showConditionCountList = std::move(counts);
        row.m_normalBalls = normalBalls;
        return &row;
    }
    std::vector<SkillConfigInfo*> All() {
        std::vector<SkillConfigInfo*> all;
        for (SkillConfigInfo& row : rows)
            all.push_back(&row);
        return all;
    }
    // Builds a new offer on each call, so rows added since the last call are included.
    std::vector<int> Eligible(const std::vector<int>& taken, int normalBalls = 0) {
        return SkillOffer(All(), taken, normalBalls).Eligible();
    }
    static std::vector<int> Ids(const std::vector<SkillConfigInfo*>& rows) {
        std::vector<int> ids;
        for (const SkillConfigInfo* row : rows)
            ids.push_back(row->m_Id);
        return ids;
    }

    // A deque keeps its elements in place when it grows at the end, so the row pointers handed out
    // stay valid; a vector could move the rows.
    std::deque<SkillConfigInfo> rows;
};

TEST_F(SkillOfferTest, ConditionsAndLimitsDecideWhatIsOffered) {
    Row(1, 99);                 // no condition: always offered, its own limit never read
    Row(2, 2, {2}, {0});        // lists itself with count 0: offered until taken twice
    Row(3, 9, {0, 2}, {0, 1});  // needs skill 2 taken once, and fewer times than skill 2's limit
    Row(4, 9, {}, {}, 5);       // needs five normal balls
    Row(5, 9, {77}, {0});       // names a skill without a row: never offered
    // In the third case skill 2 was taken twice and has reached its limit of 2, which removes row
    // 2 and also row 3, while five normal balls bring in row 4. In the second case four balls are
    // one too few for row 4.
    const struct {
        std::vector<int> taken;
        int normalBalls;
        std::vector<int> eligible;
    } cases[] = {
        {{}, 0, {1, 2}},
        {{2}, 4, {1, 2, 3}},
        {{2, 1, 2}, 5, {1, 4}},
        {{1, 1, 1}, 6, {1, 2, 4}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Eligible(c.taken, c.normalBalls), c.eligible) << ::testing::PrintToString(c.taken);
}

TEST_F(SkillOfferTest, OnlyHeldNormalBallsCountTowardsTheBallsNeeded) {
    // The shipped row needing the most normal balls.
    const SkillConfigInfo* needy = nullptr;
    // The strict comparison keeps the first row when several need the same highest number.
    for (const SkillConfigInfo* row : SkillConfigInfo::GetAllInfo(1))
        if (!needy || row->m_normalBalls > needy->m_normalBalls) needy = row;
    ASSERT_NE(needy, nullptr);
    ASSERT_GT(needy->m_normalBalls, 0);
    // Asks the skill system again on each call, so the answer follows the balls added in between.
    auto offered = [&] {
        const std::vector<int> ids = skills->GetCanRandomSkillList();
        return std::find(ids.begin(), ids.end(), needy->m_Id) != ids.end();
    };
    system->AddBall(BallSystem::kNormalBall, needy->m_normalBalls - 1);
    // One normal ball is still missing; counting these three as well would already pass the needed
    // number.
    system->AddBall(kLightning, 3);
    EXPECT_FALSE(offered()) << "balls of other kinds do not count";
    system->AddBall(BallSystem::kNormalBall, 1);
    EXPECT_TRUE(offered());
}

TEST_F(SkillOfferTest, TheDrawSkipsShownRowsAndEndsWhenNoneIsLeft) {
    Row(1, 9);
    Row(2, 9);
    Row(3, 9);
    // It lists itself, so its own limit applies, and 0 times taken is not below 0.
    Row(4, 0, {4}, {0});  // limit 0: never offered
    const SkillOffer offer(All(), {}, 0);
    std::set<int> drawn;
    // The draw is random, so it is repeated until both remaining rows can be expected: with equal
    // chances, 60 draws would miss one of them about once in 2^59 runs.
    for (int i = 0; i < 60; ++i) {
        SkillConfigInfo* row = offer.Draw(std::vector<SkillConfigInfo*>{&rows[1]});
        ASSERT_NE(row, nullptr);
        drawn.insert(row->m_Id);
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 3})) << "every unshown offerable row is drawn, no other";
    // With rows 1 to 3 shown only row 4 is left, and that one is not eligible, so the draw gives
    // null.
    EXPECT_EQ(offer.Draw(std::vector<SkillConfigInfo*>{&rows[0], &rows[1], &rows[2]}), nullptr);
}

TEST_F(SkillOfferTest, AnOfferHasDifferentRowsAndFewerWhenFewerAreOfferable) {
    Row(1, 9);
    Row(2, 9);
    Row(3, 9);
    // Asking for 5 gives the 3 rows there are, without repeats to fill the gap.
    const struct {
        int asked;
        std::size_t got;
    } cases[] = {{2, 2}, {3, 3}, {5, 3}, {0, 0}};
    const SkillOffer offer(All(), {}, 0);
    for (const auto& c : cases) {
        std::vector<int> ids = Ids(offer.Draw(c.asked));
        EXPECT_EQ(ids.size(), c.got) << c.asked;
        // std::unique finds only neighbouring duplicates, so the ids must be sorted first.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end()) << "no row twice";
    }
    EXPECT_TRUE(SkillOffer({}, {}, 0).Draw(3).empty()) << "an empty table offers nothing";
}

TEST_F(SkillOfferTest, TheBattleOffersFromTheShippedTable) {
    system->AddBall(BallSystem::kNormalBall, 1);
    const std::vector<int> eligible = skills->GetCanRandomSkillList();
    const std::vector<SkillConfigInfo*> offered = skills->GetCanRandomSkills(3);
    ASSERT_EQ(offered.size(), 3u);
    for (const SkillConfigInfo* row : offered)
        EXPECT_NE(std::find(eligible.begin(), eligible.end(), row->m_Id), eligible.end()) << row->m_Id;
    // Asking for more than can be offered returns the whole eligible set, which then serves as the
    // shown list that leaves nothing to draw.
    const std::vector<SkillConfigInfo*> everything = skills->GetCanRandomSkills(1000);
    EXPECT_EQ(everything.size(), eligible.size());
    EXPECT_EQ(skills->GetCanRandomSkill(everything), nullptr);
}

}  // namespace
}  // namespace zumzum::test
