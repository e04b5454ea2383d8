// The revive kind goes out under its member names.
#include <gtest/gtest.h>

#include "battle/BattleEvents.h"

namespace zumzum::test {
namespace {

TEST(BattleEvents, TheReviveKindsHaveTheirNumbersAndMemberNames) {
    EXPECT_EQ(static_cast<int>(eResurgenceType::eVideo), 0);
    EXPECT_EQ(static_cast<int>(eResurgenceType::eDiamond), 1);
    EXPECT_EQ(ToString(eResurgenceType::eVideo), "eVideo");
    EXPECT_EQ(ToString(eResurgenceType::eDiamond), "eDiamond");
}

}  // namespace
}  // namespace zumzum::test
