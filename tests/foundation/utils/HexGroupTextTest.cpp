#include "foundation/utils/HexGroupText.h"

#include <gtest/gtest.h>

#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum {
namespace {

template <class Facade>
class HexGroupTextOnFacade : public ::testing::Test {};
using Facades = ::testing::Types<Commonfun, CommonFunction>;
TYPED_TEST_SUITE(HexGroupTextOnFacade, Facades);

TYPED_TEST(HexGroupTextOnFacade, PadsToEightCharactersAndLeavesLongerTexts) {
    const std::pair<const char*, const char*> cases[] = {
        {"3E8", "000003E8"},
        {"", "00000000"},
        {"12345678", "12345678"},
        {"123456789", "123456789"},
    };
    for (const auto& [text, padded] : cases)
        EXPECT_EQ(TypeParam::Static_字段不长度(text), padded) << text;
}

TYPED_TEST(HexGroupTextOnFacade, ReordersOnlyEightCharacterTextsByPairs) {
    const std::pair<const char*, const char*> cases[] = {
        {"12345678", "78563412"},
        {"000003E8", "E8030000"},
        {"1234", "1234"},
        {"123456789", "123456789"},
        {"", ""},
    };
    for (const auto& [text, reordered] : cases)
        EXPECT_EQ(TypeParam::Static_格式化长度为8的数字(text), reordered) << text;
}

}  // namespace
}  // namespace zumzum
