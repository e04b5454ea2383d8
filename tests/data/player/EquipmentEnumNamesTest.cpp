// The member names of the equipment enumerations, which broadcasts and the developer panel show.
#include <gtest/gtest.h>

#include "data/player/EquipSort.h"
#include "data/player/EquipSort2.h"
#include "data/tables/EquitType.h"

namespace zumzum {
namespace {

// The loops run past the last named value, and for EquitType also start below the first, so a
// value without a name must give empty text. Default takes 0 in EquipSort2, so Position is 0 in
// EquipSort but 1 there.
TEST(EquipmentEnumNames, EachMemberByItsValue) {
    const char* types[] = {"", "Weapon", "Ring", "Bracer", "Cap", "Clothing", "Shoe", ""};
    for (int value = 0; value <= 7; ++value)
        EXPECT_EQ(ToString(static_cast<EquitType>(value)), types[value]) << value;
    const char* sorts[] = {"Position", "Level", "Quality", ""};
    for (int value = 0; value <= 3; ++value)
        EXPECT_EQ(ToString(static_cast<EquipSort>(value)), sorts[value]) << value;
    const char* sorts2[] = {"Default", "Position", "Level", "Quality", ""};
    for (int value = 0; value <= 4; ++value)
        EXPECT_EQ(ToString(static_cast<EquipSort2>(value)), sorts2[value]) << value;
}

}  // namespace
}  // namespace zumzum
