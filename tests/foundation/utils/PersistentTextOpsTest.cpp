/*
 * Checks saving and reading lists of lines as text files in the persistent data folder, on the
 * real file system. The fixture points PersistentDataPath at a scratch folder, and both facades
 * resolve file names through that shared provider. The tests fix the bytes written, the line
 * breaks accepted, the names refused, and how failures are returned and logged.
 */
#include "foundation/utils/PersistentTextOps.h"

#include <gtest/gtest.h>

#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"
#include "foundation/utils/PersistentDataPath.h"
#include "support/LogCapture.h"
#include "tests/foundation/utils/ScratchFiles.h"

namespace zumzum {
namespace {
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class PersistentText : public testing::Test {
  protected:
    void SetUp() override {
        std::string folder = m_folder.Path().string();
        // The provider holds its own copy of the path, so it does not refer back to the fixture.
        PersistentDataPath::SetProvider([folder] { return folder; });
    }
    // The provider is shared state that outlives the fixture; left in place, it would hand this
    // test's folder to later tests.
    void TearDown() override { PersistentDataPath::SetProvider(nullptr); }
    test::ScratchFiles m_folder;
};

TEST_F(PersistentText, SavedLinesAreBomPlusCrLfJoinedAndReadBack) {
    ASSERT_TRUE(CommonFunction::Static_SaveTxtFormOrvane("/LocalCrateonVersion.txt", {"a", "b"}));
    // The file starts with the UTF-8 byte-order mark and has no break after the last line. The
    // literal is in two pieces because "a" is a hex digit and would otherwise be read as part of
    // the \xBF escape.
    EXPECT_EQ(m_folder.Read("LocalCrateonVersion.txt"),
              "\xEF\xBB\xBF"
              "a\r\nb");
    EXPECT_EQ(CommonFunction::Static_ReadTxtFormOrvane("/LocalCrateonVersion.txt"), (Lines{"a", "b"}));
    // Both spellings of a name reach the same file inside the folder.
    EXPECT_EQ(Commonfun::Static_ReadTxtFormOrvane("LocalCrateonVersion.txt"), (Lines{"a", "b"}));
}

TEST_F(PersistentText, SavingReplacesTheWholeContentAndLeavesNoTemporary) {
    ASSERT_TRUE(Commonfun::Static_SaveTxtFormOrvane("dicString", {"one", "two", "three"}));
    ASSERT_TRUE(Commonfun::Static_SaveTxtFormOrvane("dicString", {"x"}));
    EXPECT_EQ(Commonfun::Static_ReadTxtFormOrvane("dicString"), Lines{"x"});
    // A single directory entry shows that the second save reused the file and that no helper file
    // stayed behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder.Path()), fs::directory_iterator()), 1);
}

TEST_F(PersistentText, EmptyListAndEmptyLinesRoundTrip) {
    ASSERT_TRUE(Commonfun::Static_SaveTxtFormOrvane("dicString", {}));
    EXPECT_EQ(Commonfun::Static_ReadTxtFormOrvane("dicString"), Lines{});
    // These lines are written as "\r\na\r\n". Reading gives "" before the first break and "a"
    // before the second, and nothing for the empty rest.
    ASSERT_TRUE(Commonfun::Static_SaveTxtFormOrvane("dicString", {"", "a", ""}));
    // No break follows the last line, so a trailing empty line cannot be told from none.
    EXPECT_EQ(Commonfun::Static_ReadTxtFormOrvane("dicString"), (Lines{"", "a"}));
}

// CR LF counts as one break, so no empty line appears between "c" and "d". The file also has no
// byte-order mark, which the reader accepts.
TEST_F(PersistentText, ReadAcceptsEveryLineBreak) {
    m_folder.Write("mixed.txt", "a\nb\rc\r\nd\n");
    EXPECT_EQ(Commonfun::Static_ReadTxtFormOrvane("mixed.txt"), (Lines{"a", "b", "c", "d"}));
}

TEST_F(PersistentText, MissingFileReadsEmptyAndCreatesNothing) {
    EXPECT_EQ(Commonfun::Static_ReadTxtFormOrvane("nothing.txt"), Lines{});
    EXPECT_TRUE(fs::is_empty(m_folder.Path()));
}

// One leading slash is allowed elsewhere, but "/" alone and "//x" are refused, and so is ".."
// inside a name, as in "a..b". The capture is made anew for each name, so a line logged for an
// earlier name cannot satisfy the check.
TEST_F(PersistentText, NamesThatLeaveTheFolderAreRefusedAndLogged) {
    for (const char* name : {"../x.txt", "a/b.txt", "..", "", "/", "sub\\x", "a..b", "//x", "x y"}) {
        test::LogCapture log;
        EXPECT_FALSE(Commonfun::Static_SaveTxtFormOrvane(name, {"bad"})) << name;
        EXPECT_EQ(Commonfun::Static_ReadTxtFormOrvane(name), Lines{}) << name;
        EXPECT_TRUE(log.Contains("refused file name")) << name;
    }
    EXPECT_TRUE(fs::is_empty(m_folder.Path()));
    // "../x.txt" would land beside the scratch folder, where the emptiness check above does not
    // look.
    EXPECT_FALSE(fs::exists(m_folder.Path().parent_path() / "x.txt"));
}

TEST_F(PersistentText, UnknownFolderFailsWithALine) {
    // Undoes the provider from SetUp, so that neither call has a folder to work in.
    PersistentDataPath::SetProvider(nullptr);
    test::LogCapture log;
    EXPECT_FALSE(Commonfun::Static_SaveTxtFormOrvane("dicString", {"a"}));
    EXPECT_EQ(Commonfun::Static_ReadTxtFormOrvane("dicString"), Lines{});
    EXPECT_TRUE(log.Contains("persistent data folder is not known"));
}

// The save must return false, log something and leave the directory that holds the name untouched.
TEST_F(PersistentText, WriteFailureIsReportedNotThrown) {
    fs::create_directory(m_folder.Path() / "taken");  // a folder where the file should go
    test::LogCapture log;
    EXPECT_FALSE(Commonfun::Static_SaveTxtFormOrvane("taken", {"a"}));
    EXPECT_FALSE(log.lines.empty());
    EXPECT_TRUE(fs::is_directory(m_folder.Path() / "taken"));
}

}  // namespace
}  // namespace zumzum
