// The turn's combo count, its reset, and the combo events that count the hits on.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/skills/ComboEventFactory.h"
#include "battle/skills/ComboSystem.h"

namespace zumzum::test {
namespace {

// Feeds hits to the shared ComboSystem and watches two separate counts: the turn's total, posted
// on each AddCombo, and the counter each registered event keeps for itself. The system is a
// singleton, so SetUp clears both its events and its total before a test. ResetCombo touches only
// the total, while ClearComboEvents drops the events.
class ComboSystemTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        combo = ComboSystem::Instance();
        combo->ClearComboEvents();
        combo->ResetCombo();
    }
    ComboSystem* combo = nullptr;
};

/// Counts its firings into a counter the test keeps.
class CountingComboEvent : public ComboEventBase {
  public:
    // Holds a reference, so the counter must outlive the event's registration.
    CountingComboEvent(int trigger, int& fired) : ComboEventBase(trigger), fired_(fired) {}

  protected:
    void TriggerComboEvent() override { ++fired_; }

  private:
    int& fired_;
};

TEST_F(ComboSystemTest, EveryHitPostsTheTurnsComboTotal) {
    std::vector<int> posted;
    GEM::instance()->AddEvent(GameEventEnum::ComboUpdate, engine::Callback<void(int)>::FromLambda(
                                                              [&](int total) { posted.push_back(total); }));
    for (int hit = 0; hit < 4; ++hit)
        combo->AddCombo(1);
    // A hit worth 3 posts once, with the new total 4 + 3 = 7, not once per point.
    combo->AddCombo(3);
    EXPECT_EQ(posted, (std::vector<int>{1, 2, 3, 4, 7}));
    combo->ResetCombo();
    EXPECT_EQ(combo->ComboCount(), 0);
    combo->AddCombo(1);
    EXPECT_EQ(posted.back(), 1) << "the next turn counts from 0";
}

TEST_F(ComboSystemTest, EventsFireOnReachingTheirCountAndKeepTheRemainder) {
    int fired = 0;
    auto owned = std::make_unique<CountingComboEvent>(3, fired);
    // Ownership moves to the system below, so this pointer may be read only until
    // ClearComboEvents.
    const CountingComboEvent* event = owned.get();
    combo->RegisterComboEvent(std::move(owned));
    combo->RegisterComboEvent(nullptr);  // ignored
    // One AddCombo fires at most once, however far it overshoots: with trigger 3, a counter of 2
    // plus 5 makes 7, which fires once and leaves 7 % 3 = 1. Then 1 + 7 = 8 fires once and leaves
    // 2.
    const struct {
        int add;
        int fired;
        int counter;
    } steps[] = {{1, 0, 1}, {1, 0, 2}, {1, 1, 0}, {2, 1, 2}, {5, 2, 1}, {7, 3, 2}};
    for (const auto& step : steps) {
        combo->AddCombo(step.add);
        EXPECT_EQ(fired, step.fired) << "after +" << step.add;
        EXPECT_EQ(event->ComboCounter(), step.counter) << "after +" << step.add;
    }
    combo->ResetCombo();
    EXPECT_EQ(event->ComboCounter(), 2) << "the turn's reset keeps the event's count";
    combo->ClearComboEvents();
    combo->AddCombo(10);
    EXPECT_EQ(fired, 3);
}

TEST_F(ComboSystemTest, NoIdBuildsAComboEvent) {
    for (int id : {0, 1, 2, 100})
        EXPECT_EQ(ComboEventFactory::CreateComboEvent(id), nullptr) << id;
}

}  // namespace
}  // namespace zumzum::test
