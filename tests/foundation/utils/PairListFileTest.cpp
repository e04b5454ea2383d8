// Pair-list lines read from a built-in text file.
#include <gtest/gtest.h>

#include "foundation/resources/ResourceFixture.h"
#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"
#include "support/LogCapture.h"

namespace zumzum::test {
namespace {

class PairListFileTest : public ResourceTest {
  protected:
    // Flattens the dictionaries to plain vectors of pairs in iteration order, so a comparison
    // covers the order of the entries as well as their content.
    static std::vector<std::vector<std::pair<std::string, std::string>>> Entries(
        const std::vector<StringDictionary>& lines) {
        std::vector<std::vector<std::pair<std::string, std::string>>> entries;
        for (const StringDictionary& line : lines)
            entries.emplace_back(line.begin(), line.end());
        return entries;
    }
};

TEST_F(PairListFileTest, EachLineIsOneDictionaryInLineOrder) {
    Write("Texts/Packs.txt", "{{id = a},{ver = 1}}\n{}\n{{id = b}}\n");
    auto lines = Commonfun::LoadTxtFromDictionaryList("Texts/Packs");
    using Entries = std::vector<std::vector<std::pair<std::string, std::string>>>;
    // Three line breaks give four dictionaries: the "{}" line and the empty tail both come out
    // empty, so the result does not tell them apart.
    EXPECT_EQ(PairListFileTest::Entries(lines), (Entries{{{"id", "a"}, {"ver", "1"}}, {}, {{"id", "b"}}, {}}))
        << "the text after the last line break is a last, empty line";
    EXPECT_EQ(PairListFileTest::Entries(CommonFunction::LoadTxtFromDictionaryList("Texts/Packs")),
              PairListFileTest::Entries(lines));
}

TEST_F(PairListFileTest, AFileThatCannotBeReadGivesNoLines) {
    LogCapture log;
    EXPECT_TRUE(Commonfun::LoadTxtFromDictionaryList("Texts/Missing").empty());
    // The ".." name points outside the resource folder and ends like the missing file: an empty
    // list and no exception. The log count then expects one line from each of the two reads.
    EXPECT_TRUE(CommonFunction::LoadTxtFromDictionaryList("../outside").empty());
    EXPECT_EQ(log.lines.size(), 2u) << "the store says why";
}

}  // namespace
}  // namespace zumzum::test
