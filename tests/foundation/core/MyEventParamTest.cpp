/*
 * Checks that an event parameter hands back its values in order and its kind as a separate string.
 */
#include "foundation/core/MyEventParam.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

namespace zumzum {
namespace {

TEST(MyEventParam, BodyComesFirstAndTheKindSecond) {
    // any_cast needs the exact stored type, so the text is wrapped as std::string; a bare literal
    // would be held as const char* and the cast would throw.
    MyEventParam param({std::any(3), std::any(std::string("gold"))}, "reward");
    EXPECT_EQ(param.getValueTypeString(), "reward");
    ASSERT_EQ(param.getBody().size(), 2u);
    EXPECT_EQ(std::any_cast<int>(param.getBody()[0]), 3);
    EXPECT_EQ(std::any_cast<std::string>(param.getBody()[1]), "gold");
}

}  // namespace
}  // namespace zumzum
