// Value labels redraw from the player data on each of their broadcasts; highlight labels pulse while a
// counter changes; the top bar's cells carry them.
#include <gtest/gtest.h>

#include <string>

#include "data/player/DataTexts.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/events/DispathMethod.h"
#include "support/UiDriver.h"
#include "tests/ui/UiFixture.h"
#include "ui/items/ItemUpdataGold.h"
#include "ui/items/ItemUpdataGoldHL.h"
#include "ui/panels/ItemTopBar.h"

namespace zumzum::test {
namespace {

// Changes the player data and reads the resulting texts, bar width and pulse scale from the top
// bar's nodes. A setter broadcasts and the labels rewrite their text within the same call, so text
// checks need no frame. The pulse runs in game time and needs stepped frames. Other tests post on
// the event bus directly, or ask it whether a destroyed label's listener is still registered.
class ValueLabelTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        data();  // start-up wakes the player data before any screen
        ItemTopBar::Create()->SetInit();
    }
    // Paths are relative to the top bar; a missing bar or node gives null instead of a crash.
    static engine::GameObject* Node(const std::string& path) {
        engine::Transform* bar = LayerControl::LayerGameUITop->Find("ItemTopBar");
        engine::Transform* node = bar == nullptr ? nullptr : bar->Find(path);
        return node == nullptr ? nullptr : node->gameObject();
    }
    // A missing node becomes a marker text, so a wrong path fails as a readable mismatch.
    static std::string TextOf(const std::string& path) {
        engine::GameObject* node = Node(path);
        return node == nullptr ? "<missing>" : node->GetComponent<engine::Text>()->text();
    }
    static float ScaleOf(const std::string& path) { return Node(path)->transform()->localScale().x; }
    /// Makes `changes` gold changes one frame apart and counts the frames from the first until the counter
    /// starts to shrink; then lets it settle.
    int FramesUntilShrink(int changes) {
        int frames = 0;
        float largest = 0;
        for (;; ++frames) {
            // The change comes before the step, so change number n falls (n - 1) x 0.05 s after
            // the first; the 17th at 0.8 s.
            if (frames < changes) data().SetGold(data().Gold() + 1);
            Step();
            const float scale = ScaleOf(kGoldCount);
            // Equal scales while the counter is held large do not end the loop, only a smaller one
            // does. Starting from 0, the first frame can never end it.
            if (scale < largest) break;
            largest = scale;
        }
        // One second outlasts the 0.3 s shrink, so the next call starts from normal size.
        Step(20);
        return frames;
    }
    static constexpr const char* kGoldCount = "Slot2/ItemGold/Count";
};

TEST_F(ValueLabelTest, LabelsShowTheStoredValuesAndFollowEachBroadcast) {
    data().SetGold(1234567);
    data().SetDiamond(42);
    data().SetStone(9);
    const int max = data().PowerRules().Max();
    data().SetPower(max - 5);
    EXPECT_EQ(TextOf("Slot2/ItemGold/Count"), "1,234,567");
    EXPECT_EQ(TextOf("Slot3/ItemDiamond/Count"), "42");
    EXPECT_EQ(TextOf("Slot1/ItemPower/Count"), std::to_string(max - 5) + "/" + std::to_string(max));
    auto* bar = Node("Slot1/ItemPower/Bar")->GetComponent<engine::RectTransform>();
    // Full power is 150 wide and the width follows the share: 15 of 20 would give 112.5.
    EXPECT_FLOAT_EQ(bar->sizeDelta().x, 150.0f * static_cast<float>(max - 5) / static_cast<float>(max));
    EXPECT_FLOAT_EQ(bar->sizeDelta().y, 12) << "the bar keeps its height";
    EXPECT_FALSE(Node("Slot1/ItemStone")->activeSelf()) << "the stone cell is made and hidden";
    EXPECT_EQ(TextOf("Slot1/ItemStone/Count"), "9") << "a hidden cell's labels still follow";
    EXPECT_EQ(TextOf("Slot0/ItemLv/Level"), data().LvDes());
    EXPECT_EQ(TextOf("Slot0/ItemLv/Count"), data().ProgressDes());
}

TEST_F(ValueLabelTest, ALabelMadeBeforeThePlayerDataExistsKeepsItsTemplateTextAndWakesNothing) {
    engine::Engine::Reset();
    // Calls the base setup, not this fixture's own, because that one would wake the player data
    // again.
    UiFixture::SetUp();
    ItemTopBar::Create()->SetInit();
    Step();
    EXPECT_EQ(TextOf("Slot2/ItemGold/Count"), "0");
    // Searches for the object, since asking through the fixture's accessor would wake the very
    // data that must be absent.
    EXPECT_EQ(engine::FindObjectOfType<Data>(), nullptr);
}

TEST_F(ValueLabelTest, ALabelReadsTheDataOnTheBroadcastAndIgnoresThePayload) {
    data().SetGold(10);
    DispathMethod::dispathEvent(DataTexts::kGoldUpdata, std::string("999"));
    EXPECT_EQ(TextOf("Slot2/ItemGold/Count"), "10");
}

// A gold label that shows its listener.
class GoldLabelProbe : public ItemUpdataGold {
  public:
    using ItemUpdataGold::Listener;
};

TEST_F(ValueLabelTest, ADestroyedLabelTakesItsListenerOffTheBus) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Gold");
    go->AddComponent<engine::Text>();
    // The listener is copied while the label lives, so the bus can still be asked about it after
    // destruction.
    const DispathMethod::MethodDelgate listener = go->AddComponent<GoldLabelProbe>()->Listener();
    ASSERT_TRUE(DispathMethod::hasFun(ItemUpdataGold::Updata, listener));
    engine::Object::Destroy(go);
    // Destruction takes effect with the frame, so the listener is looked up only after this step.
    Step();
    EXPECT_FALSE(DispathMethod::hasFun(ItemUpdataGold::Updata, listener)) << "removed, not left to a post";
    data().SetGold(77);
    EXPECT_EQ(TextOf(kGoldCount), "77") << "the other labels still hear";
}

TEST_F(ValueLabelTest, OneChangePulsesOnceAndAPausedGameHoldsThePulseButNotTheText) {
    data().SetGold(5);
    Step(7);  // the grow starts on the next frame and takes 0.3 s
    EXPECT_NEAR(ScaleOf(kGoldCount), 1.15f, 1e-4f);
    // 17 frames or 0.85 s have now passed: the shrink begins about 0.5 s after the change and
    // lasts 0.3 s.
    Step(10);
    EXPECT_NEAR(ScaleOf(kGoldCount), 1, 1e-4f) << "back after the shrink of 0.3 s";
    EXPECT_FALSE(Node(kGoldCount)->GetComponent<ItemUpdataGoldHL>()->isState);

    engine::Time::SetTimeScale(0);
    data().SetGold(6);
    Step(20);
    EXPECT_EQ(TextOf(kGoldCount), "6") << "the text changes at once";
    EXPECT_NEAR(ScaleOf(kGoldCount), 1, 1e-4f) << "the pulse waits for game time";
}

TEST_F(ValueLabelTest, ChangesInARowKeepTheCounterEnlargedUntilTheLaterOfTheTwoEnds) {
    // One change a frame of 0.05 s; the frame after the first change in which the shrink shows.
    const int single = FramesUntilShrink(1);
    // The second change comes at 0.05 s and would hold until 0.25 s, which is earlier than 0.5 s,
    // so nothing is prolonged.
    EXPECT_EQ(FramesUntilShrink(2), single) << "0.5 s after the first beats 0.2 s after the second";
    // 0.8 + 0.2 = 1.0 s instead of 0.5 s, and the difference of 0.5 s is ten frames.
    EXPECT_EQ(FramesUntilShrink(17), single + 10)
        << "0.2 s after the 17th (at 0.8 s) beats 0.5 s after the first";
}

}  // namespace
}  // namespace zumzum::test
