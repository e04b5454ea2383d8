// The gold and diamond counters roll towards a balance the player data has already stored: at most 17
// steps 0.05 s of game time apart, the balance never touched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AwardInfo.gen.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "foundation/utils/Commonfun.h"
#include "support/UiDriver.h"
#include "tests/ui/UiFixture.h"
#include "ui/UiPlayerDataView.h"
#include "ui/items/ScrollDiamond.h"
#include "ui/items/ScrollGold.h"
#include "ui/panels/ItemTopBar.h"

namespace zumzum::test {
namespace {

// Checks that a counter's text rolls from the old to the new balance while the player data holds
// the new one from the start. Each test stores a balance, starts a count-up through the view or an
// award, then steps frames and collects the distinct texts the label shows. Those are compared
// with the expected numbers formatted the same way. The view passes changes to count-up components
// on the window layer, which remove themselves when done.
AwardInfo AwardLine(int kind, int count) {
    AwardInfo line = AwardInfo::Clone(*AwardInfo::GetInfoById(kind));
    line.Count = count;
    return line;
}

// The view is attached before the top bar is built, and detached before the base teardown because
// it is a member of this fixture.
class CountUpTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        data().SetView(&view);
        ItemTopBar::Create()->SetInit();
    }
    void TearDown() override {
        data().SetView(nullptr);
        UiFixture::TearDown();
    }
    // Reads what the player sees, which lags behind the stored balance while a count-up runs.
    static std::string Shown(const char* cell) {
        const std::string path = std::string("Canvas/LayerGameUITop/ItemTopBar/") + cell + "/Count";
        return UiDriver::Find<engine::Text>(path)->text();
    }
    /// The counter's text after each frame until it stops changing (at most `frames`).
    static std::vector<std::string> Roll(const char* cell, int frames) {
        // The first entry is the text before any frame, so a roll of n visible steps yields n + 1
        // entries.
        std::vector<std::string> seen{Shown(cell)};
        for (int i = 0; i < frames; ++i) {
            Step();
            // Only the last entry is compared, so frames between two steps add nothing.
            if (Shown(cell) != seen.back()) seen.push_back(Shown(cell));
        }
        return seen;
    }
    static std::vector<std::string> Texts(std::vector<int> values) {
        std::vector<std::string> texts;
        for (int value : values)
            texts.push_back(Commonfun::Num2String(value));
        return texts;
    }
    UiPlayerDataView view;
};

TEST_F(CountUpTest, AGoldRewardRollsTheCounterInSeventeenStepsWhileTheStoreAlreadyHoldsTheSum) {
    data().SetGold(100);
    data().Award({AwardLine(1, 1000)}, false);
    EXPECT_EQ(data().Gold(), 1100) << "stored at once";
    std::vector<int> expected{100};
    // 1000 / 17 is 58 in whole numbers; sixteen steps reach 100 + 928 = 1028, and the last adds
    // the remaining 72.
    for (int step = 1; step <= 16; ++step)
        expected.push_back(100 + 58 * step);
    expected.push_back(1100);
    const std::vector<std::string> seen = Roll("Slot2/ItemGold", 30);
    EXPECT_EQ(seen, Texts(expected)) << "sixteen steps of 58, the last of 72";
    EXPECT_EQ(data().Gold(), 1100) << "the count-up never changes the balance";
    EXPECT_EQ(LayerControl::LayerWindowUI->gameObject()->GetComponent<ScrollGold>(), nullptr)
        << "the count-up removes itself after its last step";
}

TEST_F(CountUpTest, StepsAreOneUnitBelowSeventeenAndCostsRollDownward) {
    struct Case {
        int start, change;
        std::vector<int> shown;
    };
    // A change of 3 takes three steps of 1; -340 divides evenly into 17 steps of -20, giving 18
    // texts with the start.
    const Case cases[] = {
        {50, 3, {50, 51, 52, 53}},
        {50, -2, {50, 49, 48}},
        {400, -340, {400, 380, 360, 340, 320, 300, 280, 260, 240, 220, 200, 180, 160, 140, 120, 100, 80, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        data().SetDiamond(c.start + c.change);
        // The store already holds the end value, so the call must put the label back to the start
        // at once, before the first frame.
        view.RollDiamond(c.start, c.start + c.change);
        EXPECT_EQ(Roll("Slot3/ItemDiamond", 30), Texts(c.shown));
        EXPECT_EQ(data().Diamond(), c.start + c.change);
    }
}

TEST_F(CountUpTest, AZeroChangeMakesNoStepAndRemovesItselfAtOnce) {
    data().SetGold(70);
    ScrollGold* countUp = ScrollGold::Create();
    countUp->SetInit(0, 0);
    Step();
    EXPECT_EQ(LayerControl::LayerWindowUI->gameObject()->GetComponent<ScrollGold>(), nullptr);
    EXPECT_EQ(Shown("Slot2/ItemGold"), "70");
}

TEST_F(CountUpTest, TwoCountUpsSideBySideEachRollTheirOwnPartAndWaitWhileTheGameIsPaused) {
    data().SetGold(1000);
    view.RollGold(1000, 1010);
    data().SetGold(1030);
    view.RollGold(1010, 1030);
    // The label shows the balance less what is still to roll: 1030 - 10 - 20 = 1000.
    EXPECT_EQ(Shown("Slot2/ItemGold"), "1,000") << "both changes are held back";
    Step();
    std::string afterFirstSteps = Shown("Slot2/ItemGold");
    engine::Time::SetTimeScale(0);
    Step();  // a step already due when the game paused still comes
    afterFirstSteps = Shown("Slot2/ItemGold");
    Step(10);
    EXPECT_EQ(Shown("Slot2/ItemGold"), afterFirstSteps) << "no step while paused";
    engine::Time::SetTimeScale(1);
    const std::vector<std::string> seen = Roll("Slot2/ItemGold", 40);
    EXPECT_EQ(seen.back(), "1,030");
    // The changes of 10 and 20 take 10 and 17 steps. Run one after the other they would exceed
    // this bound, so it holds only if both step in the same frames.
    EXPECT_LE(seen.size(), 18u) << "the larger one takes 17 steps, the smaller runs beside it";
    EXPECT_EQ(ScrollGold::Shown(), 1030);
}

TEST_F(CountUpTest, WithoutTheWindowLayerThereIsNoCountUpAndTheCounterShowsTheBalance) {
    // Count-ups are components on this layer's object, so without it there is nothing to attach
    // them to.
    LayerControl::LayerWindowUI = nullptr;
    data().SetGold(500);
    view.RollGold(0, 500);
    EXPECT_EQ(ScrollGold::Create(), nullptr);
    EXPECT_EQ(Shown("Slot2/ItemGold"), "500");
}

}  // namespace
}  // namespace zumzum::test
