/*
 * Pins the text form of a string dictionary, "{{k = v},{k = v}}", in both directions and through
 * both facades, Commonfun and CommonFunction. Expected results are vectors of pairs, so the order
 * of entries counts. Separate tests fix the written text, the reading of well-formed and of
 * damaged text, and the round trip that joins writer and reader.
 */
#include "foundation/utils/PairListText.h"

#include <gtest/gtest.h>

#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"
#include "support/LogCapture.h"
#include "support/TextEnumeration.h"

namespace zumzum {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

Entries EntriesOf(const StringDictionary& dictionary) {
    return Entries(dictionary.begin(), dictionary.end());
}

StringDictionary DictionaryOf(const Entries& entries) {
    StringDictionary dictionary;
    for (const auto& [key, value] : entries)
        dictionary.Set(key, value);
    return dictionary;
}

TEST(PairListText, WriterBracesEachEntryInOrder) {
    EXPECT_EQ(Commonfun::DictionaryToString({}), "{}");
    EXPECT_EQ(Commonfun::DictionaryToString(DictionaryOf({{"7", "2"}})), "{{7 = 2}}");
    EXPECT_EQ(CommonFunction::DictionaryToString(DictionaryOf({{"b", "2"}, {"a", "1"}})),
              "{{b = 2},{a = 1}}");
    EXPECT_EQ(Commonfun::DictionaryToString(DictionaryOf({{"k", ""}})), "{{k = }}");
}

// A null pointer writes "" and an empty dictionary writes "{}". The reader turns both texts into
// no entries, so the difference is lost once the text is read back.
TEST(PairListText, AMissingDictionaryIsTheEmptyTextAndAnEmptyOneBraces) {
    const StringDictionary empty;
    const StringDictionary one = DictionaryOf({{"7", "2"}});
    const struct {
        const StringDictionary* dic;
        const char* text;
    } cases[] = {{nullptr, ""}, {&empty, "{}"}, {&one, "{{7 = 2}}"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Commonfun::DictionaryToString(c.dic), c.text);
        EXPECT_EQ(CommonFunction::DictionaryToString(c.dic), c.text);
    }
}

struct ReadCase {
    const char* text;
    Entries entries;
};

// Entries split at their first " = ", so "k = v = w" gives the value "v = w", and a "=" without
// spaces stays in the value. A repeated key keeps its first place but takes the last value: a = 1,
// b = 2, a = 3 reads as a = 3, then b = 2.
TEST(PairListText, ReaderTakesWellFormedTexts) {
    const ReadCase cases[] = {
        {"{}", {}},
        {"{{101000001 = 1}}", {{"101000001", "1"}}},
        {"{{a = 1},{b = 2}}", {{"a", "1"}, {"b", "2"}}},
        {"{{b = 2},{a = 1},{c = 3}}", {{"b", "2"}, {"a", "1"}, {"c", "3"}}},
        {"{{a = 1},{a = 2}}", {{"a", "2"}}},
        {"{{a = 1},{b = 2},{a = 3}}", {{"a", "3"}, {"b", "2"}}},
        {"{{url = http://x/y?a=b},{k = v = w}}", {{"url", "http://x/y?a=b"}, {"k", "v = w"}}},
        {"{{ = 1}}", {{"", "1"}}},
        {"{{k = }}", {{"k", ""}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EntriesOf(Commonfun::StringToDictionary(c.text)), c.entries) << c.text;
}

// An entry without " = " is skipped and its neighbours survive. An empty key is kept in the first
// entry, as "{{ = 1}}" shows above, but a later entry with one is dropped. Cut-off text loses real
// characters: "{{a = 123" gives up its last two and leaves "1".
TEST(PairListText, ReaderSurvivesMalformedTextWithoutReadingOutside) {
    const ReadCase cases[] = {
        {"", {}},
        {"{", {}},
        {"}", {}},
        {"},{", {}},
        {"},{},{", {}},
        {" = ", {}},
        {"{{a}}", {}},
        {"{{a = 1},{b},{c = 3}}", {{"a", "1"}, {"c", "3"}}},
        {"{{a = 1},{ = 2}}", {{"a", "1"}}},
        // Truncated braces: the reader still drops two characters where the braces should be.
        {"{{a = 1", {{"a", ""}}},
        {"{{a = 12", {{"a", ""}}},
        {"{{a = 123", {{"a", "1"}}},
        {"a = 1}}", {{"", "1"}}},
        {"{a = 1}}", {{"", "1"}}},
        {"{{a = 1},", {{"a", "1"}}},
        {"{{a = 1},{b = ", {{"a", "1"}, {"b", ""}}},
        // Nested pair lists are not a format: the last value loses every "}".
        {"{{a = {{b = 1}}}}", {{"a", "{{b = 1"}}},
        {"{{a = 1},{b = {{c = 2},{d = 3}}}}", {{"a", "1"}, {"b", "{{c = 2"}, {"d", "3"}}},
    };
    test::LogCapture log;
    for (const auto& c : cases)
        EXPECT_EQ(EntriesOf(CommonFunction::StringToDictionary(c.text)), c.entries) << c.text;
    // Damaged text is not reported, so a caller can notice it only by the entries it gets.
    EXPECT_TRUE(log.lines.empty());
}

// Writes through one facade and reads through the other, so the two must agree on the format. The
// key "=" with the value "==" is written "{{= = ==}}" and still splits correctly, because the
// first " = " comes after the key.
TEST(PairListText, WritingAndReadingBackKeepsEntriesAndOrder) {
    const Entries samples[] = {
        {},
        {{"101000001", "1"}},
        {{"z", "1"}, {"a", "2"}, {"m", "3"}},
        {{"key", ""}, {"url", "http://host/a?x=1&y={2"}, {"天", "值"}},
        {{"a b", " spaced "}, {"=", "=="}},
    };
    for (const auto& entries : samples) {
        std::string text = Commonfun::DictionaryToString(DictionaryOf(entries));
        EXPECT_EQ(EntriesOf(CommonFunction::StringToDictionary(text)), entries) << text;
    }
}

// The alphabet holds the characters of "{{", "},{" and " = " plus one plain letter, so markers can
// turn up whole, cut or overlapping. Exact results are not listed; the test asks that a key occurs
// in the text and that key and value together are no longer than it.
TEST(PairListText, EveryShortTextReadsOnlyPiecesOfItself) {
    test::ForEachText("{}, =a", 7, [](std::string_view text) {
        for (const auto& [key, value] : Commonfun::StringToDictionary(text)) {
            EXPECT_NE(text.find(key), std::string_view::npos) << text;
            EXPECT_LE(key.size() + value.size(), text.size()) << text;
        }
    });
}

}  // namespace
}  // namespace zumzum
