// Which facade holds which of the operations that only one of them has.
#include <gtest/gtest.h>

#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum {
namespace {

template <class T>
concept HasConvertByte = requires {
    T::ConvertByte("1");
};
template <class T>
concept HasListStringToListFloat = requires {
    T::ListStringToListFloat({});
};
template <class T>
concept HasSplitFromIntList = requires {
    T::SplitFromIntList("1", ",");
};
template <class T>
concept HasSplitFormDict = requires {
    T::SplitFormDict("1:2", ",", ":");
};
template <class T>
concept HasStringToList = requires {
    T::StringToList("a/b");
};
template <class T>
concept HasListToString = requires {
    T::ListToString({});
};
template <class T>
concept HasConvertHexStringToColor = requires {
    T::ConvertHexStringToColor("ffffff", false);
};
template <class T>
concept HasNumberUnit = requires {
    T::NumberUnit(1);
};
template <class T>
concept HasUnitArr = requires {
    T::unitArr;
};
template <class T>
concept HasNum2String = requires {
    T::Num2String(1);
};
template <class T>
concept HasFloat2String = requires {
    T::Float2String(1.0f);
};
template <class T>
concept HasPercentDes = requires {
    T::PercentDes(1, 2);
};
template <class T>
concept HasTimestampToDateTime = requires {
    T::TimestampToDateTime(0);
};
template <class T>
concept HasGetTimeStamp = requires {
    T::GetTimeStamp();
};

static_assert(HasConvertByte<CommonFunction> && !HasConvertByte<Commonfun>);
static_assert(HasSplitFromIntList<CommonFunction> && !HasSplitFromIntList<Commonfun>);
static_assert(HasSplitFormDict<CommonFunction> && !HasSplitFormDict<Commonfun>);
static_assert(HasConvertHexStringToColor<CommonFunction> && !HasConvertHexStringToColor<Commonfun>);
static_assert(HasNumberUnit<CommonFunction> && !HasNumberUnit<Commonfun>);
static_assert(HasUnitArr<CommonFunction> && !HasUnitArr<Commonfun>);
static_assert(HasTimestampToDateTime<CommonFunction> && !HasTimestampToDateTime<Commonfun>);

static_assert(HasListStringToListFloat<Commonfun> && !HasListStringToListFloat<CommonFunction>);
static_assert(HasStringToList<Commonfun> && !HasStringToList<CommonFunction>);
static_assert(HasListToString<Commonfun> && !HasListToString<CommonFunction>);
static_assert(HasNum2String<Commonfun> && !HasNum2String<CommonFunction>);
static_assert(HasFloat2String<Commonfun> && !HasFloat2String<CommonFunction>);
static_assert(HasPercentDes<Commonfun> && !HasPercentDes<CommonFunction>);
static_assert(HasGetTimeStamp<Commonfun> && !HasGetTimeStamp<CommonFunction>);

TEST(FacadeMembership, UnitLettersAreInOrder) {
    EXPECT_EQ(CommonFunction::unitArr, (std::array<std::string_view, 4>{"K", "M", "B", "T"}));
}

}  // namespace
}  // namespace zumzum
