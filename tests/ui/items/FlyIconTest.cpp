// Reward icons: one or twelve, spawned 0.05 s apart, flying to their counter's marker and gone on arrival;
// decoration only.
#include <gtest/gtest.h>

#include "data/settings/ConfigTime.h"
#include "engine/core/GameObject.h"
#include "tests/ui/UiFixture.h"
#include "ui/items/ItemFlyDiamond.h"
#include "ui/items/ItemFlyGold.h"
#include "ui/items/ItemFlyPower.h"
#include "ui/panels/ItemTopBar.h"
#include "ui/tweens/AniSp2SpO2C.h"

namespace zumzum::test {
namespace {

// Spawns reward icons under the window layer and follows them by counting components and by
// computing where their flight ends. The tests step 0.05 s frames: a few to see icons appear, then
// the configured stay and flight time to see them gone. The flight's target is the counter's
// marker, which exists only once a test has built the top bar. Without it the target is the lower
// left corner.
class FlyIconTest : public UiFixture {
  protected:
    // Counts all three kinds anywhere below the layer, so an icon left over from an earlier spawn
    // would be counted too.
    static int IconCount() {
        return static_cast<int>(
            LayerControl::LayerWindowUI->gameObject()->GetComponentsInChildren<ItemFlyGold>().size() +
            LayerControl::LayerWindowUI->gameObject()->GetComponentsInChildren<ItemFlyDiamond>().size() +
            LayerControl::LayerWindowUI->gameObject()->GetComponentsInChildren<ItemFlyPower>().size());
    }
    /// Frames of 0.05 s that the pop, the wait and the flight take, with two to spare.
    static int FlightFrames() {
        const ConfigTime* times = ConfigTime::i();
        // The cast drops a part frame, which the two extra frames cover: 1.02 s would be 20.4
        // frames, cut to 20, plus 2.
        return static_cast<int>((times->m_stay + times->m_fly) / kFrame) + 2;
    }
};

TEST_F(FlyIconTest, TwelveOrFewerFliesOneIconAndMoreFliesTwelveOneAFrame) {
    ItemFlyGold::CreateItemFly(12);
    // With one spawn per frame, a second icon would already be visible after two frames.
    Step(2);
    EXPECT_EQ(IconCount(), 1);
    Step(FlightFrames());
    EXPECT_EQ(IconCount(), 0) << "destroyed on arrival";

    ItemFlyDiamond::CreateItemFly(13);
    int most = 0;
    for (int frame = 0; frame < 12; ++frame) {
        Step();
        EXPECT_LE(IconCount(), frame + 1) << "at most one new icon a frame";
        // The bound allows twelve icons only in the last pass, so reaching 12 proves one spawn in
        // every frame and no arrival before the last spawn.
        most = std::max(most, IconCount());
    }
    EXPECT_EQ(most, 12);
    // The wait starts after the last spawn, so it covers the youngest icon's whole flight.
    Step(FlightFrames());
    EXPECT_EQ(IconCount(), 0);
}

/// Where the icon's flight ends, in world units: its start moved by its offset to `marker`.
engine::Vector3 FlightEnd(const engine::GameObject& icon, engine::Transform* marker) {
    // The offset is in the layer's local units, so it is added to the local position before the
    // sum is turned into world units. This needs the icon to be a direct child of the layer.
    const engine::Vector3 local = icon.transform()->localPosition() + AniSp2SpO2C::ScreenOffset(icon, marker);
    return LayerControl::LayerWindowUI->TransformPoint(local);
}

TEST_F(FlyIconTest, AnIconStartsSmallWithinTheDiscAndFliesToItsCounterWithoutChangingTheBalance) {
    ItemTopBar::Create()->SetInit();
    Step();
    data().SetGold(40);
    ItemFlyGold::CreateItemFly(500);
    Step();
    auto icons = LayerControl::LayerWindowUI->gameObject()->GetComponentsInChildren<ItemFlyGold>();
    ASSERT_EQ(icons.size(), 1u);
    engine::Transform* icon = icons[0]->transform();
    const engine::Vector3 start = icon->localPosition();
    // The squared distance is compared with the squared radius of 200; the extra 1 absorbs
    // rounding at the rim.
    EXPECT_LE(start.x * start.x + start.y * start.y, 200.0f * 200.0f + 1) << "within the disc";
    EXPECT_FLOAT_EQ(icon->localScale().x, 0.85f);
    const engine::Vector3 end = FlightEnd(*icon->gameObject(), ItemPositionGold::trf.Get());
    const engine::Vector3 counter = ItemPositionGold::trf->position();
    EXPECT_NEAR(end.x, counter.x, 0.5f) << "the flight ends on the gold counter";
    EXPECT_NEAR(end.y, counter.y, 0.5f);
    // Only the first icon is followed; the rest of its batch spawns and flies later.
    engine::Ref<engine::Transform> flying = icon;
    Step(FlightFrames());
    EXPECT_EQ(flying, nullptr) << "destroyed on arrival";
    EXPECT_EQ(data().Gold(), 40) << "icons change no balance";
}

TEST_F(FlyIconTest, WithoutItsMarkerAnIconFliesToTheLowerLeftCornerAndIsDestroyed) {
    ItemFlyPower::CreateItemFly(1);
    Step();
    auto icons = LayerControl::LayerWindowUI->gameObject()->GetComponentsInChildren<ItemFlyPower>();
    ASSERT_EQ(icons.size(), 1u);
    const engine::Vector3 end = FlightEnd(*icons[0]->gameObject(), ItemPositionPower::trf.Get());
    EXPECT_NEAR(end.x, 0, 0.5f);
    EXPECT_NEAR(end.y, 0, 0.5f);
    engine::Ref<engine::Transform> flying = icons[0]->transform();
    Step(FlightFrames());
    EXPECT_EQ(flying, nullptr);
}

}  // namespace
}  // namespace zumzum::test
