/*
 * Checks the texts that ToString gives for the event enums. One test compares sampled values with
 * the exact spelling of their enumerators, Chinese names included, and pins two numeric values;
 * the other walks the range of GameEventEnum and looks for missing or repeated names.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "foundation/events/DestoryEvent.h"
#include "foundation/events/GameEventEnum.h"
#include "foundation/events/HideEvent.h"
#include "foundation/events/LayerEvent.h"

namespace {

using namespace zumzum;

TEST(EventEnumNamesTest, MemberNamesAreTheEventTexts) {
    struct Case {
        std::string_view actual;
        std::string_view expected;
    };
    // The casts cover values without an enumerator: one past the end, a negative one, and 1, a gap
    // inside DestoryEvent. They must give an empty text.
    const Case cases[] = {
        {ToString(GameEventEnum::NONE), "NONE"},
        {ToString(GameEventEnum::resurgence), "resurgence"},
        {ToString(GameEventEnum::UpdateRayCast), "UpdateRayCast"},
        {ToString(GameEventEnum::FristBallBack), "FristBallBack"},
        {ToString(GameEventEnum::DamageFlyText), "DamageFlyText"},
        {ToString(static_cast<GameEventEnum>(kGameEventEnumCount)), ""},
        {ToString(static_cast<GameEventEnum>(-1)), ""},
        {ToString(DestoryEvent::重启销毁), "重启销毁"},
        {ToString(DestoryEvent::GuideFinger), "GuideFinger"},
        {ToString(static_cast<DestoryEvent>(1)), ""},
        {ToString(HideEvent::HideEnent_default), "HideEnent_default"},
        {ToString(HideEvent::EntryTalent), "EntryTalent"},
        {ToString(LayerEvent::引导中), "引导中"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected);
    // The texts alone would not notice renumbered enumerators, so two numbers are pinned.
    EXPECT_EQ(static_cast<int>(DestoryEvent::EntryMain), 4);
    EXPECT_EQ(static_cast<int>(GameEventEnum::PickUpFinished), 78);
}

TEST(EventEnumNamesTest, EveryTypedKeyHasItsOwnName) {
    // A set drops repeats, so two values sharing a text leave it smaller than the count.
    std::set<std::string_view> names;
    for (int value = 0; value < kGameEventEnumCount; ++value) {
        std::string_view name = ToString(static_cast<GameEventEnum>(value));
        EXPECT_FALSE(name.empty()) << value;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), static_cast<size_t>(kGameEventEnumCount));
}

}  // namespace
