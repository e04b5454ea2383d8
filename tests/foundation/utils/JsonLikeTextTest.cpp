#include "foundation/utils/JsonLikeText.h"

#include <gtest/gtest.h>

#include "foundation/utils/Commonfun.h"
#include "foundation/utils/jsonValue.h"
#include "support/LogCapture.h"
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

// Texts whose tree is `levels` nodes deep: lists under a key, or array elements holding arrays.
std::string NestedLists(int levels) {
    std::string text;
    for (int i = 1; i < levels; ++i)
        text += "k:[";
    return text + "v:1" + std::string(static_cast<std::size_t>(levels - 1), ']');
}
std::string NestedElements(int levels) {
    std::string text;
    for (int i = 1; i < levels; ++i)
        text += "{x:1}{";
    return text + "v:1" + std::string(static_cast<std::size_t>(levels - 1), '}');
}

// Levels from the root down the first nested node or element.
int DepthOf(const jsonValue& node) {
    if (!node.m_dicJson.empty()) return 1 + DepthOf(node.m_dicJson.begin()->second);
    if (node.m_listjson.size() == 2) return 1 + DepthOf(node.m_listjson[1]);
    return 1;
}

TEST(JsonLikeText, ATreeDeeperThanTheLimitResolvesToNothingWithAnError) {
    for (auto nested : {NestedLists, NestedElements}) {
        test::LogCapture log;
        jsonValue deepest = Commonfun::ResolveJson(nested(jsonValue::kMaxDepth));
        EXPECT_EQ(DepthOf(deepest), jsonValue::kMaxDepth);
        EXPECT_TRUE(log.lines.empty());
        for (int levels : {jsonValue::kMaxDepth + 1, 20000}) {
            jsonValue refused;
            EXPECT_FALSE(refused.Resolve(nested(levels))) << levels;
            EXPECT_TRUE(refused.m_value.empty() && refused.m_dicJson.empty() && refused.m_listjson.empty());
            EXPECT_EQ(DepthOf(Commonfun::ResolveJson(nested(levels))), 1);
        }
        EXPECT_TRUE(log.Contains("JSON-like text not resolved: nested deeper than 64 levels"));
    }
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
