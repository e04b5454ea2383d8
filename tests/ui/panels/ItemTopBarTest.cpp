// The panel pattern on the top bar and its cells: made into their layer, their event group registered at
// creation and removed at destruction, an animated close that is harmless twice and takes no more input.
#include "ui/panels/ItemTopBar.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/events/DispathMethod.h"
#include "support/UiDriver.h"
#include "tests/ui/UiFixture.h"
#include "ui/panels/ItemGold.h"

namespace zumzum::test {
namespace {

// Exercises the shared panel pattern on real panels: creation in a layer, registration of an event
// listener, destruction and the animated close. Listening is checked from outside, by building the
// same delegate again and asking the dispatcher whether it holds it. Destruction takes effect only
// after a Step, so references and static pointers are read after one. The closing test adds a
// button to a cell and counts its clicks, to show when input stops.
class ItemTopBarTest : public UiFixture {
  protected:
    // Binds the panel's placeholder method to the panel seen as its UiPanel base. The dispatcher
    // can find it because a delegate is matched by its object and method, so a newly bound one
    // equals the one registered for that instance.
    template <class Panel>
    static DispathMethod::MethodDelgate Placeholder(Panel* panel) {
        return DispathMethod::MethodDelgate::bind<&Panel::OnEventXxx>(static_cast<UiPanel<Panel>*>(panel));
    }
    template <class Panel>
    static bool Listens(Panel* panel) {
        return DispathMethod::hasFun(Panel::EventXxx(), Placeholder(panel));
    }
};

struct Clicks {
    void Count() { ++count; }
    int count = 0;
};

TEST_F(ItemTopBarTest, TheBarIsMadeInTheTopLayerAndBuildsItsFiveCellsIntoItsSlots) {
    ItemTopBar* bar = ItemTopBar::Create();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->transform()->parent(), LayerControl::LayerGameUITop.Get());
    EXPECT_EQ(ItemTopBar::i, bar);
    bar->SetInit();
    const char* cells[] = {"Slot0/ItemLv", "Slot1/ItemPower", "Slot1/ItemStone", "Slot2/ItemGold",
                           "Slot3/ItemDiamond"};
    for (const char* cell : cells)
        EXPECT_NE(bar->transform()->Find(cell), nullptr) << cell;
    // The static pointer is checked after a frame has run. The second call then meets a null
    // pointer and must simply do nothing.
    ItemTopBar::DestoryI();
    Step();
    EXPECT_EQ(ItemTopBar::i, nullptr);
    ItemTopBar::DestoryI();  // nothing left to destroy
}

TEST_F(ItemTopBarTest, EachInstanceRegistersItsPlaceholderInTheGroupAndRemovesItsOwnAtDestruction) {
    EXPECT_EQ(ItemGold::EventGroup(), "ItemGoldEventGroup");
    EXPECT_EQ(ItemGold::EventXxx(), "ItemGoldEventXxx");
    // Two cells of one type share an event name and differ only in the object bound. Removing by
    // name alone would silence the second when the first is destroyed.
    ItemGold* first = ItemGold::Create(LayerControl::LayerGameUITop);
    ItemGold* second = ItemGold::Create(LayerControl::LayerGameUITop);
    EXPECT_TRUE(Listens(first));
    EXPECT_TRUE(Listens(second));
    engine::Ref<ItemGold> kept = second;
    engine::Object::Destroy(first->gameObject());
    Step();
    EXPECT_TRUE(Listens(kept.Get())) << "another instance keeps its listener";
    DispathMethod::dispathEvent(ItemGold::EventXxx());  // the placeholder does nothing
}

TEST_F(ItemTopBarTest, AClosingPanelTakesNoInputAndClosingTwiceIsHarmless) {
    ItemGold* cell = ItemGold::Create(LayerControl::LayerGameUITop);
    engine::Ref<engine::GameObject> go = cell->gameObject();
    // Bound while the cell is alive, since it cannot be built from the cell after the close. Later
    // it serves only as a key to look up, and is not called.
    const DispathMethod::MethodDelgate placeholder = Placeholder(cell);
    auto* button = UiDriver::AddWidget<engine::Button>(cell, "Btn", {200, 80});
    button->gameObject()->AddComponent<engine::Image>();
    Clicks clicks;
    button->onClick.push_back(engine::Callback<void()>::bind<&Clicks::Count>(&clicks));
    // Shows that the button does take taps, so a count still at 1 later can only come from the
    // close.
    UiDriver::Tap(*button);
    EXPECT_EQ(clicks.count, 1);

    // With the scale at 0 a close that ran on game time would never finish, and the reference
    // below would not turn null.
    engine::Time::SetTimeScale(0);  // the close runs in real time
    cell->Btn_Close();
    cell->Btn_Close();
    // Checked before any frame runs: input has to stop with the call to close, not when the fade
    // ends.
    EXPECT_FALSE(cell->GetComponent<engine::CanvasGroup>()->blocksRaycasts());
    UiDriver::Tap(*button);
    EXPECT_EQ(clicks.count, 1) << "a closing panel takes no input";
    // Six frames of 0.05 s make 0.3 s, enough for the 0.2 s close and the destruction after it.
    Step(6);
    EXPECT_EQ(go, nullptr) << "destroyed after its 0.2 s close";
    EXPECT_FALSE(DispathMethod::hasFun(ItemGold::EventXxx(), placeholder)) << "its group went with it";
}

}  // namespace
}  // namespace zumzum::test
