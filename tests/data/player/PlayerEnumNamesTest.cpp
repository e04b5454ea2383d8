/*
 * Pins the texts that ToString gives for four player-data enums. Most checks cast a raw number
 * instead of using the enumerator, so they fix which value carries which name as well as the
 * spelling. Two of the tests also step one past the last name, where the text has to be empty.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "data/player/AdReason.h"
#include "data/player/AdType.h"
#include "data/player/ChangeType.h"
#include "data/player/HomeMoveType1.h"

namespace {

using namespace zumzum;

TEST(PlayerEnumNamesTest, ChangeTypeNamesByValue) {
    const std::string_view names[] = {
        "UnKnown",   "GM",    "LevelWin", "Stores",       "Review",         "EntryLevel",
        "QuitLevel", "Box",   "Talent",   "UpgradeEquip", "BreakDownEquip", "Combine",
        "UnEquip",   "Equip", "Nature",   "PowerByg",     "AdBuy",          "AgainSelectSkill",
    };
    // The 18 names start at -1: "UnKnown" is -1, "GM" is 0 and "AgainSelectSkill" is 16, which
    // makes 17 the first value without a name.
    int value = -1;
    // The cast has already advanced the value when a failure is printed, hence the minus one in
    // the message.
    for (std::string_view name : names)
        EXPECT_EQ(ToString(static_cast<ChangeType>(value++)), name) << value - 1;
    EXPECT_EQ(ToString(static_cast<ChangeType>(17)), "");
}

TEST(PlayerEnumNamesTest, AdTypeAndAdReasonNames) {
    EXPECT_EQ(ToString(AdType::Banner), "Banner");
    EXPECT_EQ(ToString(AdType::Intersitial), "Intersitial");
    EXPECT_EQ(ToString(static_cast<AdType>(2)), "Reward");
    EXPECT_EQ(ToString(static_cast<AdReason>(0)), "BuyPower");
    EXPECT_EQ(ToString(AdReason::Resurgence), "Resurgence");
}

TEST(PlayerEnumNamesTest, HomeMoveType1Names) {
    EXPECT_EQ(ToString(static_cast<HomeMoveType1>(0)), "All");
    EXPECT_EQ(ToString(static_cast<HomeMoveType1>(1)), "Horizontal");
    EXPECT_EQ(ToString(static_cast<HomeMoveType1>(2)), "Vertical");
    EXPECT_EQ(ToString(static_cast<HomeMoveType1>(3)), "");
}

}  // namespace
