/*
 * Stores pack bytes in a cache folder, loads them back as AssetPacks and looks at the files left
 * on disk. Store writes one file per pack id and version, and a successful store removes that id's
 * other versions. Load opens the file and deletes it if it isn't a readable pack. The tests also
 * make writes fail halfway and pass ids the cache must refuse, checking that no stray files
 * remain.
 */
#include "engine/assets/PackCache.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "engine/assets/FileBytes.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"
#include "support/ZipBuilder.h"

namespace engine {
namespace {

using zumzum::test::LogCapture;
using zumzum::test::ScratchFolder;
using zumzum::test::ZipBuilder;

std::vector<std::uint8_t> PackBytes(const std::string& content) {
    return ZipBuilder().Add("AbIndex/UI.json", content).Build();
}

// Works on packs made by PackBytes, whose one entry "AbIndex/UI.json" has the asset name "ui"; the
// entry must exist, since the lookup result is dereferenced unchecked. A failed read gives an
// empty text, which then differs from the expected content.
std::string ReadIndexText(const AssetPack& pack) {
    return pack.ReadText(*pack.FindAsset("ui")).value_or("");
}

class PackCacheTest : public ::testing::Test {
  protected:
    ScratchFolder m_scratch;
    // Depends on m_scratch being declared first, as m_cache depends on this. The folder itself
    // isn't created here, which the test of refused ids relies on.
    std::filesystem::path m_root = m_scratch.Path() / "packs";
    PackCache m_cache{m_root};
};

TEST_F(PackCacheTest, StoredPackLoadsBackUnderItsIdAndVersionOnly) {
    ASSERT_TRUE(m_cache.Store("ui", 2, PackBytes("version two")));
    EXPECT_TRUE(std::filesystem::exists(m_root / "ui" / "2.pack"));
    // The temporary file used for writing must be gone once the store has succeeded.
    EXPECT_FALSE(std::filesystem::exists(FileBytes::TemporaryPathFor(m_cache.PathFor("ui", 2))));

    auto pack = m_cache.Load("ui", 2);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(ReadIndexText(*pack), "version two");

    LogCapture log;
    EXPECT_EQ(m_cache.Load("ui", 3), nullptr);
    EXPECT_EQ(m_cache.Load("other", 2), nullptr);
    EXPECT_TRUE(log.lines.empty()) << "a cache miss is not an error";
}

TEST_F(PackCacheTest, StoringAVersionDropsTheOtherVersions) {
    ASSERT_TRUE(m_cache.Store("ui", 1, PackBytes("one")));
    ASSERT_TRUE(m_cache.Store("shop", 1, PackBytes("shop")));
    ASSERT_TRUE(m_cache.Store("ui", 2, PackBytes("two")));
    EXPECT_EQ(m_cache.Load("ui", 1), nullptr);
    EXPECT_FALSE(std::filesystem::exists(m_cache.PathFor("ui", 1)));
    ASSERT_NE(m_cache.Load("ui", 2), nullptr);
    // Only versions under the same id are dropped.
    EXPECT_NE(m_cache.Load("shop", 1), nullptr) << "other packs keep their versions";
}

// Makes every file write beyond `limit` bytes fail (EFBIG) for the life of the object.
class FileSizeLimit {
  public:
    // By default SIGXFSZ ends the process when a write passes the limit; ignored, it lets the
    // write return an error instead. That has to be in place before the limit drops. Only the soft
    // limit changes, since an unprivileged process couldn't raise a lowered hard limit again. Both
    // settings apply to the whole process, so keep the object's scope short.
    explicit FileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_saved;
        lowered.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        // Undone in reverse order, so the signal is still ignored while the low limit holds.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        signal(SIGXFSZ, m_savedHandler);
    }

  private:
    rlimit m_saved{};
    sighandler_t m_savedHandler;
};

TEST_F(PackCacheTest, WriteFailingHalfwayLeavesNoPartialFileUnderTheFinalName) {
    std::string large(64 * 1024, 'x');
    // Stored uncompressed, the pack is larger than 64 KiB and hits the limit of 4096 bytes.
    // Deflated, a run of one letter would shrink to far less and the write would succeed.
    std::vector<std::uint8_t> bytes = ZipBuilder().Add("AbIndex/UI.json", large, true).Build();
    ASSERT_TRUE(m_cache.Store("ui", 1, PackBytes("old")));
    std::vector<std::uint8_t> before = FileBytes::Read(m_cache.PathFor("ui", 1)).value();

    LogCapture log;
    {
        FileSizeLimit limit(4096);
        EXPECT_FALSE(m_cache.Store("ui", 1, bytes));  // replacing the same version
        EXPECT_FALSE(m_cache.Store("ui", 2, bytes));  // a new version
    }
    EXPECT_TRUE(log.Contains("cannot write file"));
    // The failed replacement must leave the old file byte for byte as it was, and the failed new
    // version must not have removed version 1.
    EXPECT_EQ(FileBytes::Read(m_cache.PathFor("ui", 1)).value(), before);
    EXPECT_FALSE(std::filesystem::exists(m_cache.PathFor("ui", 2)));
    EXPECT_FALSE(std::filesystem::exists(FileBytes::TemporaryPathFor(m_cache.PathFor("ui", 1))));
    EXPECT_FALSE(std::filesystem::exists(FileBytes::TemporaryPathFor(m_cache.PathFor("ui", 2))));
    auto pack = m_cache.Load("ui", 1);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(ReadIndexText(*pack), "old");
}

TEST_F(PackCacheTest, EntryThatDoesNotOpenIsDeleted) {
    std::vector<std::uint8_t> valid = PackBytes("content");
    // Store doesn't check that the bytes form a pack: ten bytes of one are accepted, and the
    // damage is found on loading.
    ASSERT_TRUE(m_cache.Store("ui", 1, std::vector<std::uint8_t>(valid.begin(), valid.begin() + 10)));
    LogCapture log;
    EXPECT_EQ(m_cache.Load("ui", 1), nullptr);
    EXPECT_TRUE(log.Contains("cannot be opened"));
    EXPECT_TRUE(log.Contains("deleting"));
    EXPECT_FALSE(std::filesystem::exists(m_cache.PathFor("ui", 1)));

    ASSERT_TRUE(m_cache.Store("ui", 1, valid));
    EXPECT_NE(m_cache.Load("ui", 1), nullptr) << "a fresh download replaces the deleted entry";
}

TEST_F(PackCacheTest, PackIdsOutsideTheStrictPatternNeverTouchTheDisk) {
    struct Case {
        const char* id;
        bool accepted;
    };
    // Capitals, spaces, slashes and an empty id are refused, and so are "." and "..", while dots
    // within a longer id such as "..a" are fine.
    const Case cases[] = {{"..", false},      {".", false},   {"a/b", false},  {"A", false},
                          {"", false},        {"x y", false}, {"../x", false}, {"a\\b", false},
                          {"ok_1.2-3", true}, {"..a", true}};
    for (const Case& c : cases) {
        EXPECT_EQ(PackCache::IsValidPackId(c.id), c.accepted) << "'" << c.id << "'";
        if (c.accepted) continue;
        LogCapture log;
        EXPECT_FALSE(m_cache.Store(c.id, 1, PackBytes("x"))) << c.id;
        EXPECT_EQ(m_cache.Load(c.id, 1), nullptr) << c.id;
        // One line comes from Store and one from Load.
        EXPECT_EQ(log.lines.size(), 2u) << c.id;
        EXPECT_TRUE(log.Contains("refused pack id")) << c.id;
        // The cache folder must not even be created. That is why accepted ids are skipped in the
        // loop and one is stored only after it.
        EXPECT_FALSE(std::filesystem::exists(m_root)) << c.id;
    }
    EXPECT_TRUE(m_cache.Store("ok_1.2-3", 1, PackBytes("x")));
    EXPECT_NE(m_cache.Load("ok_1.2-3", 1), nullptr);
}

}  // namespace
}  // namespace engine
