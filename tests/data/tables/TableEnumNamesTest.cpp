/*
 * Checks the names ToString gives to the talent and combine enums, and that a number outside the
 * named range gives an empty string.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/tables/EquipCombineType.h"
#include "data/tables/TalentBuff01.h"
#include "data/tables/TalentBuff02.h"

namespace zumzum {
namespace {

// Pads to two digits: 9 gives Buff09 and 13 gives Buff13.
std::string BuffName(int value) {
    return (value < 10 ? "Buff0" : "Buff") + std::to_string(value);
}

TEST(TableEnumNames, TalentKindsAreNamedBuff01Upward) {
    for (int value = 1; value <= 13; ++value)
        EXPECT_EQ(ToString(static_cast<TalentBuff01>(value)), BuffName(value));
    for (int value = 1; value <= 11; ++value)
        EXPECT_EQ(ToString(static_cast<TalentBuff02>(value)), BuffName(value));
    // The numbers just outside each range, where a name added or lost at the end would show.
    EXPECT_EQ(ToString(static_cast<TalentBuff01>(0)), "");
    EXPECT_EQ(ToString(static_cast<TalentBuff01>(14)), "");
    EXPECT_EQ(ToString(static_cast<TalentBuff02>(12)), "") << "the second track has eleven kinds";
}

TEST(TableEnumNames, CombineRules) {
    EXPECT_EQ(ToString(static_cast<EquipCombineType>(0)), "SameType");
    EXPECT_EQ(ToString(static_cast<EquipCombineType>(1)), "SameEquip");
    // The first number past the two rules has no name.
    EXPECT_EQ(ToString(static_cast<EquipCombineType>(2)), "");
}

}  // namespace
}  // namespace zumzum
