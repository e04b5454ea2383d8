#include "foundation/utils/KeyValueText.h"

#include <gtest/gtest.h>

#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"
#include "support/TextEnumeration.h"

namespace zumzum {
namespace {

struct KeyValueCase {
    const char* source;
    const char* key;
    const char* value;
};

TEST(KeyValueText, KeyAndValueAreCutAtTheFirstEqualsWithoutBlanks) {
    const KeyValueCase cases[] = {
        {"", "", ""},
        {"a = 1", "a", "1"},
        {" long key = some value ", "longkey", "somevalue"},
        {"a=b=c", "a", "b=c"},
        {"no equals here", "no equals here", ""},
        {" =1", " =1", ""},
        {"a=", "a", ""},
    };
    for (const auto& c : cases) {
        std::string key = "old", value = "old";
        Commonfun::ResolveKeyValue(c.source, key, value);
        EXPECT_EQ(key, c.key) << c.source;
        EXPECT_EQ(value, c.value) << c.source;
    }
}

TEST(KeyValueText, ArraysBecomeDictionariesWithTheLaterValueWinning) {
    auto numbers = CommonFunction::ArrayToDictionary({"a = 1", "b=x", "skip", "=3", "a=4", "c = 5"});
    std::vector<std::pair<std::string, int>> numberEntries(numbers.begin(), numbers.end());
    EXPECT_EQ(numberEntries, (std::vector<std::pair<std::string, int>>{{"a", 4}, {"b", 0}, {"c", 5}}));
    auto texts = Commonfun::ArrayToDictionaryFormstring({"k = v w", "k2=", "k=again"});
    std::vector<std::pair<std::string, std::string>> textEntries(texts.begin(), texts.end());
    EXPECT_EQ(textEntries, (std::vector<std::pair<std::string, std::string>>{{"k", "again"}, {"k2", ""}}));
    EXPECT_TRUE(Commonfun::ArrayToDictionary({}).empty());
}

TEST(KeyValueText, SpansRunFromTagToTagUntilOneIsEmptyOrReversed) {
    using Texts = std::vector<std::string>;
    EXPECT_EQ(Commonfun::ResolveStringToList("<a><bc>rest", '<', '>'), (Texts{"a", "bc"}));
    EXPECT_EQ(Commonfun::ResolveStringToList("<a><><b>", '<', '>'), (Texts{"a"}));
    EXPECT_EQ(Commonfun::ResolveStringToList(">a<b>", '<', '>'), Texts{});
    EXPECT_EQ(Commonfun::ResolveStringToList("<open", '<', '>'), Texts{});
    std::string content;
    EXPECT_EQ(Commonfun::ResolveStringToListRef("x[1]y[2]tail", content, '[', ']'), (Texts{"1", "2"}));
    EXPECT_EQ(content, "tail");
    EXPECT_TRUE(Commonfun::ResolveStringToListRef("untouched", content, '[', ']').empty());
    EXPECT_EQ(content, "untouched");
}

TEST(KeyValueText, EveryShortTextGivesSpansInsideIt) {
    test::ForEachText("<>a= ", 7, [](std::string_view text) {
        std::string content, key, value;
        for (const auto& span : Commonfun::ResolveStringToListRef(text, content, '<', '>'))
            EXPECT_NE(text.find(span), std::string_view::npos) << text;
        Commonfun::ResolveKeyValue(text, key, value);
        EXPECT_LE(key.size() + value.size(), text.size()) << text;
    });
}

}  // namespace
}  // namespace zumzum
