// Folder index objects: the id map built by the first lookup, short asset lists, empty entries and ids
// listed twice.
#include <gtest/gtest.h>

#include "ResourceFixture.h"
#include "foundation/resources/ResourceFolderIndex.h"
#include "support/LogCapture.h"

namespace zumzum::test {
namespace {

class FolderIndexTest : public ResourceTest {
  protected:
    // Ids and assets are passed separately so that a test can make the two lists disagree. The
    // four text files are written whatever the lists say, so a lookup that finds nothing points to
    // the index and not to a missing file.
    std::shared_ptr<ResourceTextAsset> LoadTexts(const nlohmann::json& assets, std::vector<std::string> ids) {
        WriteFolder("ResourceTextAsset", "Texts", ids, "textAsset", assets);
        for (const char* name : {"a", "b", "c", "d"})
            Write(std::string("Texts/") + name + ".txt", std::string("text ") + name);
        return BuiltInResources::Store().LoadDataObjectAs<ResourceTextAsset>("AbIndex/Texts");
    }
    static std::string TextOf(const std::optional<ResourceTextAsset::Asset>& asset) {
        return asset && *asset ? **asset : "<none>";
    }
};

TEST_F(FolderIndexTest, AShortAssetListFailsTheFirstLookupThenServesThePositionsItHas) {
    // With four ids and two assets, building the map stores a, b and c at 0, 1 and 2, then fails
    // because position 2 is past the end of the assets. So d is not reached and the map keeps
    // three ids.
    auto index = LoadTexts({"Texts/a.txt", "Texts/b.txt"}, {"a", "b", "c", "d"});
    ASSERT_NE(index, nullptr);
    AssetSource& source = BuiltInResources::Source();
    EXPECT_FALSE(index->GetAsset("a", source).has_value()) << "the first lookup fails whatever its id";
    EXPECT_EQ(TextOf(index->GetAsset("a", source)), "text a");
    EXPECT_EQ(TextOf(index->GetAsset("b", source)), "text b");
    // Asking twice shows that a failed lookup neither repairs nor extends the map.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(index->GetAsset("c", source).has_value()) << "mapped beyond the list";
        EXPECT_FALSE(index->GetAsset("d", source).has_value()) << "never mapped";
    }
    EXPECT_EQ(index->m_dic.size(), 3u) << "the map is not rebuilt once it holds ids";
}

TEST_F(FolderIndexTest, AnEmptyEntryIsReportedOnceWhenTheMapIsBuiltAndGivesNothing) {
    MyDebug::isLog = true;
    // An empty path and a JSON null are the two forms of an empty entry; a stays valid beside
    // them.
    auto index = LoadTexts({"Texts/a.txt", "", nullptr}, {"a", "b", "c"});
    ASSERT_NE(index, nullptr);
    LogCapture log;
    std::optional<ResourceTextAsset::Asset> empty = index->GetAsset("b", BuiltInResources::Source());
    ASSERT_TRUE(empty.has_value()) << "an empty entry is no failure";
    EXPECT_EQ(*empty, nullptr);
    EXPECT_EQ(TextOf(index->GetAsset("a", BuiltInResources::Source())), "text a");
    EXPECT_EQ(*index->GetAsset("c", BuiltInResources::Source()), nullptr);
    // Three lookups leave two lines, one for b and one for c in list order, so the reports come
    // from building the map and not from asking for an id.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].text, "<b><color=yellow>id = b  在index表 Texts 异常</color></b>");
    EXPECT_EQ(log.lines[1].text, "<b><color=yellow>id = c  在index表 Texts 异常</color></b>");
}

TEST_F(FolderIndexTest, AnIdListedTwiceUsesItsLaterPositionAndUnlistedIdsFail) {
    auto index = LoadTexts({"Texts/a.txt", "Texts/b.txt"}, {"a", "a"});
    ASSERT_NE(index, nullptr);
    // Position 0 is stored for a and then overwritten by position 1, which holds b.txt. Ids
    // respect case, so "A" stays unknown.
    EXPECT_EQ(TextOf(index->GetAsset("a", BuiltInResources::Source())), "text b");
    EXPECT_FALSE(index->GetAsset("A", BuiltInResources::Source()).has_value());
}

TEST_F(FolderIndexTest, AnObjectWithoutIdsFindsNothing) {
    // With nothing to map, the lookup must fail plainly and leave the map empty.
    auto index = LoadTexts(nlohmann::json::array(), {});
    ASSERT_NE(index, nullptr);
    EXPECT_FALSE(index->GetAsset("a", BuiltInResources::Source()).has_value());
    EXPECT_TRUE(index->m_dic.empty());
}

TEST_F(FolderIndexTest, MalformedObjectsAreNotLoaded) {
    // Each document breaks one rule: no name, an id that is not a string, an asset field that is
    // not a list, and an asset entry that is a number.
    const char* documents[] = {
        R"({"type": "ResourceTextAsset", "fields": {"ids": ["a"], "textAsset": ["a.txt"]}})",
        R"({"type": "ResourceTextAsset", "fields": {"name": "T", "ids": [1], "textAsset": ["a.txt"]}})",
        R"({"type": "ResourceTextAsset", "fields": {"name": "T", "ids": ["a"], "textAsset": "a.txt"}})",
        R"({"type": "ResourceTextAsset", "fields": {"name": "T", "ids": ["a"], "textAsset": [3]}})",
    };
    LogCapture log;
    for (std::size_t i = 0; i < std::size(documents); ++i) {
        std::string name = "Bad" + std::to_string(i);
        Write("AbIndex/" + name + ".json", documents[i]);
        EXPECT_EQ(BuiltInResources::Store().LoadDataObject("AbIndex/" + name), nullptr) << documents[i];
    }
    // One line per document: each rejection is reported, and none is reported twice.
    EXPECT_EQ(log.lines.size(), std::size(documents));
}

}  // namespace
}  // namespace zumzum::test
