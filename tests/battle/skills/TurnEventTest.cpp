// Turn events: fired when taken, then at every N-th turn start, compounding on the avatar's stats.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/skills/SkillFactory.h"
#include "battle/skills/SkillFixture.h"
#include "battle/skills/TrunEventFactory.h"

namespace zumzum::test {
namespace {

// Takes turn-event skills through the factory and advances turns with AddRound, comparing the
// avatar's attack, HP and limit after each step. A list holds the event type, the period in turns,
// the attribute and the share to add. Results are whole numbers cut after each firing, so later
// gains build on the cut value.
class TurnEventTest : public SkillFixture {
  protected:
    // A failed ASSERT leaves only this helper, not the test that called it.
    void Take(std::vector<float> params) {
        std::unique_ptr<SkillBase> skill = SkillFactory::CreateSkill(1, SkillTypeEnum::AddTurnEvent, params);
        ASSERT_NE(skill, nullptr);
        skill->DoEffect();
    }
    /// The attack after each of the given number of turn starts.
    std::vector<int> AttackOverTurns(int turns) {
        std::vector<int> attack;
        for (int turn = 0; turn < turns; ++turn) {
            skills->AddRound();
            attack.push_back(avatar->ATK());
        }
        return attack;
    }
};

TEST_F(TurnEventTest, AttackCompoundsEveryPeriodFromTheTakingOn) {
    Take({1, 3, 2, 0.1f});
    EXPECT_EQ(avatar->ATK(), 110) << "fired at once";
    // The period of 3 counts from the taking: turn 3 gives 110 x 1.1 = 121, and turn 6 gives
    // 133.1, cut to 133.
    EXPECT_EQ(AttackOverTurns(6), (std::vector<int>{110, 110, 121, 121, 121, 133}));
}

TEST_F(TurnEventTest, HealthLimitGrowsAndHealsByTheGain) {
    SetStats(100, 50, 100);
    // HP rises by the same points as the limit: 100 to 120 heals 20, then 120 to 144 heals 24, so
    // 50 becomes 70 and then 94.
    Take({1, 1, 1, 0.2f});
    EXPECT_EQ(avatar->HPUpLimit(), 120);
    EXPECT_EQ(avatar->HP(), 70);
    skills->AddRound();
    EXPECT_EQ(avatar->HPUpLimit(), 144);
    EXPECT_EQ(avatar->HP(), 94);
}

TEST_F(TurnEventTest, EventsAdvanceTogetherAndEndWithClear) {
    Take({1, 2, 2, 0.5f});  // 100 -> 150, then x1.5 every second turn
    Take({1, 1, 2, 0.1f});  // 150 -> 165, then x1.1 every turn
    EXPECT_EQ(avatar->ATK(), 165);
    // Turn 1 fires only the second event: 165 x 1.1 = 181.5, cut to 181. Turn 2 fires both: 181 x
    // 1.5 is cut to 271, and 271 x 1.1 to 298.
    EXPECT_EQ(AttackOverTurns(2), (std::vector<int>{181, 298})) << "the first event fires first";
    skills->Clear();
    EXPECT_EQ(AttackOverTurns(3), (std::vector<int>{298, 298, 298}));
}

TEST_F(TurnEventTest, ListsThatDescribeNoChangeGiveNoneOrChangeNothing) {
    EXPECT_EQ(TrunEventFactory::CreateTrunEvent({2, 1, 2, 0.5f}), nullptr) << "type Other";
    EXPECT_EQ(TrunEventFactory::CreateTrunEvent({}), nullptr);
    // Attribute 3 still makes an event that is stored and counted, but its firings leave the stats
    // alone.
    Take({1, 1, 3, 0.5f});  // an attribute type without an effect
    EXPECT_EQ(skills->TurnEventCount(), 1);
    skills->AddRound();
    EXPECT_EQ(avatar->ATK(), 100);
    EXPECT_EQ(avatar->HPUpLimit(), 100);
}

TEST_F(TurnEventTest, WithoutAnAvatarAnEventChangesNothingAndDoesNotFail) {
    engine::Object::Destroy(avatar->gameObject());
    // The destroyed avatar is gone only after a frame has run; from here on the fixture's avatar
    // pointer must not be used.
    Frames(1);
    ASSERT_EQ(PlayerCtrl::Current(), nullptr);
    Take({1, 1, 2, 0.5f});
    skills->AddRound();
    EXPECT_EQ(skills->TurnEventCount(), 1);
}

}  // namespace
}  // namespace zumzum::test
