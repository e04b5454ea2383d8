#include "foundation/utils/JsonLikeText.h"

#include <gtest/gtest.h>

#include "foundation/utils/Commonfun.h"
#include "foundation/utils/jsonValue.h"
#include "support/TextEnumeration.h"

namespace zumzum {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

Entries EntriesOf(const StringDictionary& dictionary) {
    return Entries(dictionary.begin(), dictionary.end());
}

TEST(JsonLikeText, FlatScanKeepsValuesRawAndPassesOverLists) {
    EXPECT_EQ(EntriesOf(Commonfun::JsonStringToDictionary("{\"a\":1,\"b\":[1,[2]],\"c\":\"x\"}")),
              (Entries{{"a", "1"}, {"c", "\"x\"}"}}));
    EXPECT_EQ(EntriesOf(Commonfun::JsonStringToDictionary("{ \"k\" : v }")), (Entries{{"k", " v }"}}));
    EXPECT_TRUE(Commonfun::JsonStringToDictionary("no pairs").empty());
    EXPECT_EQ(EntriesOf(Commonfun::JsonStringToDictionary("{\"a\":[1,2")), Entries{});
}

TEST(JsonLikeText, FullScanKeepsListGroupsAndMarksThem) {
    engine::OrderedMap<std::string, bool> isNextList;
    auto values = Commonfun::JsonStringToDictionaryAll("{\"a\":1,\"l\":[{\"x\":2}],\"b\":\"s\"}", isNextList);
    EXPECT_EQ(EntriesOf(values), (Entries{{"a", "1"}, {"l", "[{ x :2}],"}, {"b", " s }"}}));
    ASSERT_EQ(isNextList.size(), 3u);
    EXPECT_FALSE(*isNextList.Find("a"));
    EXPECT_TRUE(*isNextList.Find("l"));
    EXPECT_FALSE(*isNextList.Find("b"));
}

TEST(JsonLikeText, TreeHoldsValuesNestedNodesAndArrayElements) {
    jsonValue root = Commonfun::ResolveJson("{\"n\":1,\"list\":[{\"x\":1},{\"y\":2}],\"none\":[]}");
    EXPECT_EQ(EntriesOf(root.m_value), (Entries{{"n", "1"}}));
    ASSERT_EQ(root.m_dicJson.size(), 1u);
    const jsonValue& list = *root.m_dicJson.Find("list");
    ASSERT_EQ(list.m_listjson.size(), 2u);
    EXPECT_EQ(EntriesOf(list.m_listjson[0].m_value), (Entries{{"x", "1"}}));
    EXPECT_EQ(EntriesOf(list.m_listjson[1].m_value), (Entries{{"y", "2"}}));
    EXPECT_TRUE(Commonfun::ResolveJson("").m_value.empty());
}

TEST(JsonLikeText, EveryShortTextScansAndResolvesSafely) {
    test::ForEachText("{}[]:,\"a", 5, [](std::string_view text) {
        engine::OrderedMap<std::string, bool> isNextList;
        Commonfun::JsonStringToDictionary(text);
        Commonfun::JsonStringToDictionaryAll(text, isNextList);
        for (const auto& [key, value] : Commonfun::JsonStringToDictionaryAll(text, isNextList))
            EXPECT_NE(isNextList.Find(key), nullptr) << text;
        Commonfun::ResolveJson(text);
    });
}

}  // namespace
}  // namespace zumzum
