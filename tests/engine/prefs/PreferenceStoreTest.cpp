/*
 * Checks the preference store against real SQLite files in temporary folders. The first tests
 * cover reading, writing and deleting through a fixture that can close and reopen its store, which
 * shows what reached the disk. The later ones prepare a file or folder the store must refuse, then
 * compare the error text and what is left on disk. OpenFailure turns such a refusal into a string,
 * and an empty string means the store opened. The last test makes the opening compete with a
 * second SQLite connection.
 */
#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/PreferenceError.h"
#include "support/FilePermissionsApply.h"
#include "support/TempDataDir.h"

using engine::PreferenceStore;

namespace {

class PreferenceStoreTest : public ::testing::Test {
  protected:
    std::filesystem::path File() const { return m_dir.Path() / "prefs.sqlite"; }
    // Resets first so that the old connection is closed before the new one opens. Assigning the
    // new store directly would construct it while the old one still held the file.
    void Reopen() {
        m_store.reset();
        m_store = std::make_unique<PreferenceStore>(File());
    }
    PreferenceStore& Store() { return *m_store; }

  private:
    // Must stay declared before m_store: the store's initializer calls File(), which reads this
    // member, and reverse destruction closes the store before the folder object goes.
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
    // Holds a quote, SQL text, a line break and non-ASCII bytes, which would break a statement
    // built by pasting text together. It serves below both as a value and as a key.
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
    // Compared exactly, not within a tolerance: one third is rounded to a float once, and storing
    // it must not round it again.
    EXPECT_EQ(Store().GetFloat("third", 0.0f), 1.0f / 3.0f);
    EXPECT_EQ(Store().GetString("text", ""), awkward);
    // An empty string is a stored value, not a missing one, so HasKey is true and the default is
    // not used.
    EXPECT_TRUE(Store().HasKey("empty"));
    EXPECT_EQ(Store().GetString("empty", "dflt"), "");
    EXPECT_EQ(Store().GetString(awkward, ""), "key with odd characters");
}

TEST_F(PreferenceStoreTest, OneRowPerKeyAndAnotherKindReadsAsTheDefault) {
    Store().SetInt("k", 5);
    // The key holds the integer 5, and reads of another kind do not convert it: the string read
    // gives "dflt" and the float read gives 2.5, not 5.
    EXPECT_EQ(Store().GetString("k", "dflt"), "dflt");
    EXPECT_EQ(Store().GetFloat("k", 2.5f), 2.5f);
    Store().SetString("k", "12");
    // The string has replaced the integer under the same key. "12" is not parsed as a number, so
    // the default -1 comes back.
    EXPECT_EQ(Store().GetInt("k", -1), -1);
    EXPECT_EQ(Store().GetString("k", ""), "12");
}

TEST_F(PreferenceStoreTest, DeleteKeyAndDeleteAll) {
    Store().SetInt("a", 1);
    Store().SetInt("b", 2);
    Store().DeleteKey("a");
    // Deleting a key that does not exist must pass without an exception.
    Store().DeleteKey("never-set");
    EXPECT_FALSE(Store().HasKey("a"));
    EXPECT_EQ(Store().GetInt("b", 0), 2);
    Store().DeleteAll();
    Reopen();
    EXPECT_FALSE(Store().HasKey("b"));
}

TEST_F(PreferenceStoreTest, UsesAWriteAheadJournal) {
    Store().SetInt("a", 1);
    // SQLite names the log after the database file with "-wal" added. The check runs while the
    // store is open, because the last connection to close normally removes that file.
    EXPECT_TRUE(std::filesystem::exists(File().string() + "-wal"));
}

TEST(PreferenceStoreOpen, AFolderInPlaceOfTheFileIsReported) {
    zumzum::test::TempDataDir dir;
    EXPECT_THROW(PreferenceStore store(dir.Path()), engine::PreferenceError);
}

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Overwrite(const fs::path& file, std::streamoff at, const std::string& bytes) {
    // Opening for both reading and writing keeps the rest of the file. With the output flag alone
    // the stream would truncate it.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The folder's entries, in name order.
std::vector<fs::path> Listing(const fs::path& folder) {
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(folder))
        entries.push_back(entry.path());
    // A directory iterator gives entries in no specified order, so two listings could differ
    // without this sort.
    std::sort(entries.begin(), entries.end());
    return entries;
}

// The message of the store's refusal to open `file`; empty when it opened.
std::string OpenFailure(const fs::path& file) {
    try {
        // Destroyed at the end of the try block, so a successful probe leaves no connection open.
        PreferenceStore store(file);
    } catch (const engine::PreferenceError& error) {
        return error.what();
    }
    return {};
}

// A closed store of several pages, so that damage can hit one page and leave the header whole.
void WriteStoreOfManyPages(const fs::path& file) {
    PreferenceStore store(file);
    // The values alone take 300 * 200 = 60,000 bytes, over 14 pages of 4096, well past the three
    // pages that the cut-short case keeps.
    for (int i = 0; i < 300; ++i)
        store.SetString("key" + std::to_string(i), std::string(200, 'v'));
}

// The damage offsets count on the store's file using pages of this size, which is SQLite's
// default.
constexpr std::streamoff kPageSize = 4096;

struct Damage {
    const char* name;
    std::function<void(const fs::path&)> harm;
};

class PreferenceStoreDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(PreferenceStoreDamage, IsReportedAndTheFileIsLeftAsItWas) {
    zumzum::test::TempDataDir dir;
    const fs::path file = dir.Path() / "prefs.sqlite";
    WriteStoreOfManyPages(file);
    GetParam().harm(file);
    // Taken after the damage and before the opening, so any later difference comes from the store
    // itself.
    const std::string before = Bytes(file);
    const std::vector<fs::path> folder = Listing(dir.Path());

    const std::string failure = OpenFailure(file);
    EXPECT_NE(failure.find(file.string() + " is damaged ("), std::string::npos) << failure;
    EXPECT_NE(failure.find("it was left as it is"), std::string::npos) << failure;
    EXPECT_EQ(failure.find('\n'), std::string::npos) << "one line: " << failure;
    EXPECT_EQ(Bytes(file), before);
    EXPECT_EQ(Listing(dir.Path()), folder) << "no journal files are left beside it";
    // The same message twice shows that the first refusal neither repaired nor replaced the file.
    EXPECT_EQ(OpenFailure(file), failure) << "a second start finds the same file";
}

// NotADatabase covers the first 100 bytes, where the SQLite header lies. BrokenPage leaves the
// header whole and writes 64 bytes from offset 4096, the start of the second page. CutShort keeps
// 3 * 4096 = 12,288 bytes, fewer than the header accounts for.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PreferenceStoreDamage,
    ::testing::Values(
        Damage{"NotADatabase", [](const fs::path& file) { Overwrite(file, 0, std::string(100, 'x')); }},
        Damage{"BrokenPage",
               [](const fs::path& file) { Overwrite(file, kPageSize + 0, std::string(64, '\xff')); }},
        Damage{"CutShort", [](const fs::path& file) { fs::resize_file(file, 3 * kPageSize); }}),
    [](const auto& info) { return std::string(info.param.name); });

struct Unwritable {
    const char* name;
    bool storeExists;
    bool fileReadOnly;
    bool folderReadOnly;
    // The start of the message; the test appends the file's path to it.
    const char* expected;
};

class PreferenceStoreUnwritable : public ::testing::TestWithParam<Unwritable> {};

TEST_P(PreferenceStoreUnwritable, IsNotOpened) {
    const Unwritable& c = GetParam();
    zumzum::test::TempDataDir dir;
    const fs::path folder = dir.Path() / "data";
    fs::create_directory(folder);
    const fs::path file = folder / "prefs.sqlite";
    // The temporary store closes at the end of this statement, before any permission is taken
    // away.
    if (c.storeExists) PreferenceStore(file).SetInt("Gold", 300);
    if (c.fileReadOnly) fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    // Read and execute still let the owner list and enter the folder, but no file can be created
    // in it, neither a new store nor a journal beside an existing one.
    if (c.folderReadOnly) fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);

    std::string failure;
    bool bound = false;
    {
        zumzum::test::FilePermissionsApply permissions;
        // A process that ignores permission bits, such as one run by root, would open the file
        // anyway, so the attempt is not made and the test is skipped.
        bound = permissions.Binds();
        if (bound) failure = OpenFailure(file);
    }
    // Comes before the skip, which returns from the test, so the folder is writable again for
    // clean-up whichever way the test ends.
    fs::permissions(folder, fs::perms::owner_all);
    if (!bound) GTEST_SKIP() << "file permissions do not bind this process";
    EXPECT_NE(failure.find(c.expected + file.string()), std::string::npos) << failure;
    if (c.storeExists) {
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(PreferenceStore(file).GetInt("Gold", 0), 300);
    }
}

// An existing store can still be read, so its refusal is about writing. A missing file cannot even
// be created, hence the different text in the last case.
INSTANTIATE_TEST_SUITE_P(Cases, PreferenceStoreUnwritable,
                         ::testing::Values(Unwritable{"ReadOnlyFile", true, true, false, "cannot write "},
                                           Unwritable{"ReadOnlyFolder", true, false, true, "cannot write "},
                                           Unwritable{"NewFileInAReadOnlyFolder", false, false, true,
                                                      "cannot open "}),
                         [](const auto& info) { return std::string(info.param.name); });

// Another program holding the file: the opening waits for it instead of failing at its first statement.
TEST(PreferenceStoreOpen, WaitsForAnotherConnectionThatHoldsTheFile) {
    zumzum::test::TempDataDir dir;
    const fs::path file = dir.Path() / "prefs.sqlite";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // The exclusive transaction keeps the file locked after this call returns, so the store meets
    // the lock from its first access.
    ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE held(x); BEGIN EXCLUSIVE; INSERT INTO held VALUES(1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Runs beside the opening below, which can succeed only after this COMMIT and so has to wait
    // for roughly 300 milliseconds. The thread also closes the connection, so nothing else may use
    // it.
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    });
    std::string failure = OpenFailure(file);
    release.join();
    EXPECT_EQ(failure, "");
}

}  // namespace
