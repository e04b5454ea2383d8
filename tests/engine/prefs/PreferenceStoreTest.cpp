#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/prefs/PreferenceError.h"
#include "support/TempDataDir.h"

using engine::PreferenceStore;

namespace {

class PreferenceStoreTest : public ::testing::Test {
  protected:
    std::filesystem::path File() const { return m_dir.Path() / "prefs.sqlite"; }
    void Reopen() {
        m_store.reset();
        m_store = std::make_unique<PreferenceStore>(File());
    }
    PreferenceStore& Store() { return *m_store; }

  private:
    zumzum::test::TempDataDir m_dir;
    std::unique_ptr<PreferenceStore> m_store = std::make_unique<PreferenceStore>(File());
};

TEST_F(PreferenceStoreTest, MissingKeysGiveTheDefaultAndStayMissing) {
    EXPECT_EQ(Store().GetInt("a", 7), 7);
    EXPECT_EQ(Store().GetFloat("a", 1.5f), 1.5f);
    EXPECT_EQ(Store().GetString("a", "dflt"), "dflt");
    EXPECT_FALSE(Store().HasKey("a"));
}

TEST_F(PreferenceStoreTest, ValuesOfEveryKindSurviveReopening) {
    const std::string awkward = "'; DROP TABLE prefs; --\n\xE9\x87\x91\xE5\xB8\x81";
    Store().SetInt("min", std::numeric_limits<int>::min());
    Store().SetInt("max", std::numeric_limits<int>::max());
    Store().SetFloat("third", 1.0f / 3.0f);
    Store().SetString("text", awkward);
    Store().SetString("empty", "");
    Store().SetString(awkward, "key with odd characters");
    Reopen();
    EXPECT_EQ(Store().GetInt("min", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(Store().GetInt("max", 0), std::numeric_limits<int>::max());
    EXPECT_EQ(Store().GetFloat("third", 0.0f), 1.0f / 3.0f);
    EXPECT_EQ(Store().GetString("text", ""), awkward);
    EXPECT_TRUE(Store().HasKey("empty"));
    EXPECT_EQ(Store().GetString("empty", "dflt"), "");
    EXPECT_EQ(Store().GetString(awkward, ""), "key with odd characters");
}

TEST_F(PreferenceStoreTest, OneRowPerKeyAndAnotherKindReadsAsTheDefault) {
    Store().SetInt("k", 5);
    EXPECT_EQ(Store().GetString("k", "dflt"), "dflt");
    EXPECT_EQ(Store().GetFloat("k", 2.5f), 2.5f);
    Store().SetString("k", "12");
    EXPECT_EQ(Store().GetInt("k", -1), -1);
    EXPECT_EQ(Store().GetString("k", ""), "12");
}

TEST_F(PreferenceStoreTest, DeleteKeyAndDeleteAll) {
    Store().SetInt("a", 1);
    Store().SetInt("b", 2);
    Store().DeleteKey("a");
    Store().DeleteKey("never-set");
    EXPECT_FALSE(Store().HasKey("a"));
    EXPECT_EQ(Store().GetInt("b", 0), 2);
    Store().DeleteAll();
    Reopen();
    EXPECT_FALSE(Store().HasKey("b"));
}

TEST_F(PreferenceStoreTest, UsesAWriteAheadJournal) {
    Store().SetInt("a", 1);
    EXPECT_TRUE(std::filesystem::exists(File().string() + "-wal"));
}

TEST(PreferenceStoreOpen, AFolderInPlaceOfTheFileIsReported) {
    zumzum::test::TempDataDir dir;
    EXPECT_THROW(PreferenceStore store(dir.Path()), engine::PreferenceError);
}

}  // namespace
