#include "foundation/utils/ListOps.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

#include "engine/core/OrderedMap.h"

#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum {
namespace {
using Ints = std::vector<int>;
using Texts = std::vector<std::string>;

TEST(ListOps, AddListSkipsDuplicatesAndAbsentHandles) {
    Ints list{1, 2};
    Commonfun::AddList(list, 2);
    Commonfun::AddList(list, 3);
    EXPECT_EQ(list, (Ints{1, 2, 3}));
    int a = 0;
    std::vector<int*> handles{&a};
    CommonFunction::AddList(handles, static_cast<int*>(nullptr));
    CommonFunction::AddList(handles, &a);
    EXPECT_EQ(handles.size(), 1u);
    // Texts are values, not handles: an empty text is a present element.
    Texts texts;
    Commonfun::AddList(texts, std::string());
    EXPECT_EQ(texts, Texts{""});
}

TEST(ListOps, AddListToAMissingListAddsNothingAndToAnEmptyOneAppends) {
    Ints empty;
    Commonfun::AddList(&empty, 4);
    EXPECT_EQ(empty, Ints{4});
    CommonFunction::AddList(static_cast<Ints*>(nullptr), 4);  // nothing to add to, and no failure
}

TEST(ListOps, MergeListGivesTheTargetAFreshList) {
    Ints target{1, 2};
    const int* before = target.data();
    Commonfun::MergeList(Ints{2, 3, 3, 4}, target);
    EXPECT_EQ(target, (Ints{1, 2, 3, 4}));
    EXPECT_NE(target.data(), before);
}

TEST(ListOps, RemoveListAndRemoveListTiem) {
    EXPECT_EQ(Commonfun::RemoveList(Ints{1, 2, 2, 3, 1}, Ints{3}), (Ints{1, 2, 2, 1}));
    EXPECT_EQ(CommonFunction::RemoveListTiem(Ints{1, 2, 1}, 1), Ints{2});
    int a = 0;
    std::shared_ptr<int> gone;  // a handle whose object is absent
    std::vector<std::shared_ptr<int>> handles{gone, std::make_shared<int>(a), nullptr};
    EXPECT_EQ(CommonFunction::RemoveListTiem(handles, std::shared_ptr<int>()).size(), 1u);
}

TEST(ListOps, DictionaryOfListsAddsOnceAndKeepsEmptiedLists) {
    engine::OrderedMap<int, Ints> dic;
    Commonfun::AddDicList(1, 5, dic);
    Commonfun::AddDicList(1, 5, dic);
    Commonfun::AddDicList(1, 6, dic);
    EXPECT_EQ(*dic.Find(1), (Ints{5, 6}));
    CommonFunction::RemoveDicList(1, 5, dic);
    CommonFunction::RemoveDicList(1, 6, dic);
    EXPECT_EQ(*dic.Find(1), Ints{});
    CommonFunction::RemoveDicList(2, 6, dic);  // missing key: nothing added
    EXPECT_EQ(dic.size(), 1u);
    dic[3] = {7, 8, 7};
    CommonFunction::RemoveDicList(3, 7, dic);  // the first equal one only
    EXPECT_EQ(dic[3], (Ints{8, 7}));
    std::map<int, Ints> standard;  // the standard maps serve as well
    Commonfun::AddDicList(1, 5, standard);
    Commonfun::RemoveDicList(1, 9, standard);
    EXPECT_EQ(standard[1], Ints{5});
}

TEST(ListOps, ContainmentBetweenLists) {
    EXPECT_TRUE(Commonfun::IsContainsListList(Ints{1, 2}, Ints{3, 2}));
    EXPECT_FALSE(Commonfun::IsContainsListList(Ints{}, Ints{1}));
    EXPECT_FALSE(Commonfun::IsContainsListList(Ints{1}, Ints{2}));
    EXPECT_TRUE(CommonFunction::IsContainsListList2(Ints{1, 2, 3}, Ints{3, 1}));
    EXPECT_TRUE(CommonFunction::IsContainsListList2(Ints{1}, Ints{}));
    EXPECT_FALSE(CommonFunction::IsContainsListList2(Ints{1, 2}, Ints{2, 4}));
}

TEST(ListOps, FlagLists) {
    Texts flags;
    EXPECT_FALSE(Commonfun::IsListFlag("a", flags));
    EXPECT_FALSE(Commonfun::IsSetListFlag("a", flags));
    EXPECT_EQ(flags, Texts{"a"});
    EXPECT_TRUE(Commonfun::IsSetListFlag("a", flags));
    CommonFunction::SetListFlag("b", flags);
    CommonFunction::SetListFlag("b", flags);
    EXPECT_EQ(flags, (Texts{"a", "b"}));
    EXPECT_TRUE(CommonFunction::IsListFlag("b", flags));
}

TEST(ListOps, AMissingFlagListIsCreatedOnFirstUse) {
    std::optional<Texts> first;
    EXPECT_FALSE(Commonfun::IsListFlag("a", first));
    EXPECT_FALSE(first.has_value());
    EXPECT_FALSE(Commonfun::IsSetListFlag("a", first));
    EXPECT_EQ(first, Texts{"a"});
    EXPECT_TRUE(CommonFunction::IsSetListFlag("a", first));
    EXPECT_TRUE(CommonFunction::IsListFlag("a", first));
    std::optional<Texts> set;
    CommonFunction::SetListFlag("b", set);
    Commonfun::SetListFlag("b", set);
    EXPECT_EQ(set, Texts{"b"});
}

TEST(ListOps, OrderingSelectionJoiningAndNumbers) {
    EXPECT_EQ(Commonfun::ListOrderbyDescending(Ints{3, 1, 3, 7, -2}), (Ints{7, 3, 3, 1, -2}));
    Texts six{"0", "1", "2", "3", "4", "5"};
    EXPECT_EQ(Commonfun::GetElementByList(six, 2), (Texts{"0", "2", "4"}));
    EXPECT_EQ(Commonfun::GetElementByList(six, -1), six);
    EXPECT_EQ(Commonfun::GetElementByList(six, 1), six);
    EXPECT_EQ(Commonfun::GetElementByList(six, 0), Texts{"0"});
    EXPECT_EQ(Commonfun::GetElementByList(six, 4), (Texts{"0", "4"}));
    EXPECT_EQ(Commonfun::CombineList(Texts{"a", "b", "c.txt"}), "a/b/c.txt");
    EXPECT_EQ(Commonfun::CombineList(Texts{"a/", "", "b"}), "a/b");
    EXPECT_EQ(Commonfun::CombineList(Texts{"a", "/root", "x"}), "/root/x");
    EXPECT_EQ(Commonfun::CombineList(Texts{}), "");
    EXPECT_EQ(CommonFunction::ChangeNumber(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(CommonFunction::ChangeNumber(42), "42");
}

}  // namespace
}  // namespace zumzum
