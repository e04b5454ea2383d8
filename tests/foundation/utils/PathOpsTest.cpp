/*
 * Pins the path helpers of both facades, which share names but not always results. Commonfun cuts
 * the text at separators and doubles the slashes, while the folder and name functions of
 * CommonFunction treat the path by file system rules. Callers therefore cannot swap one facade for
 * the other without checking these tables.
 */
#include "foundation/utils/PathOps.h"

#include <gtest/gtest.h>

#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum {
namespace {

struct TextCase {
    std::string input;
    std::string expected;
};

// Runs of one, two or four slashes end as two, but a run of three ends as four. The function is
// thus not stable on such input: "a///b" gives "a////b", and a second call gives "a//b".
TEST(PathOps, ChangePathDoublesEverySeparator) {
    const TextCase cases[] = {
        {"a\\b", "a//b"},           {"a/b/c", "a//b//c"}, {"a//b", "a//b"},
        {"a////b", "a//b"},         {"a///b", "a////b"},  // one pass of "//" leaves "//" out of "///"
        {"C:\\x\\\\y", "C://x//y"}, {"abc", "abc"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(Commonfun::Static_ChangePath(c.input), c.expected) << c.input;
        EXPECT_EQ(CommonFunction::Static_ChangePath(c.input), c.expected) << c.input;
    }
}

// A double quote cuts like a separator, so x"y.txt gives "x". A bare file name comes back as its
// own folder, where CommonFunction gives an empty text.
TEST(PathOps, CommonfunFolderIsCutTextWithDoubledSlashes) {
    const TextCase cases[] = {
        {"C:\\x\\y.txt", "C://x"}, {"a/b/c.txt", "a//b"},    {"a//b/c", "a//b"},
        {"x\"y.txt", "x"},         {"name.txt", "name.txt"},  // no separator: left whole
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(Commonfun::Static_GetFolderByPaht(c.input), c.expected) << c.input;
}

// A trailing slash means an empty name, with the whole path before it as the folder.
TEST(PathOps, CommonFunctionFolderAndNameFollowPlatformRules) {
    const struct {
        std::string path, folder, name;
    } cases[] = {
        {"a/b/c.txt", "a/b", "c.txt"}, {"/a", "/", "a"}, {"name", "", "name"},
        {"a/b/", "a/b", ""},           {"/", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommonFunction::Static_GetFolderByPaht(c.path), c.folder) << c.path;
        EXPECT_EQ(CommonFunction::Static_GetNameByPath(c.path), c.name) << c.path;
    }
}

// Without a backslash the result is empty rather than the whole input, and a forward slash stays
// part of the name.
TEST(PathOps, CommonfunNameCountsOnlyBackslashes) {
    EXPECT_EQ(Commonfun::Static_GetNameByPath("a/b.txt"), "");
    EXPECT_EQ(Commonfun::Static_GetNameByPath("a\\b.txt"), "b.txt");
    EXPECT_EQ(Commonfun::Static_GetNameByPath("x\\a/b\\c"), "c");
}

// The last dot counts wherever it stands, even in a folder name: "a.b/c" loses "b/c" as well.
TEST(PathOps, WithOutExtensionCutsAtLastDot) {
    EXPECT_EQ(Commonfun::WithOutExtension("a.b/c"), "a");
    EXPECT_EQ(Commonfun::WithOutExtension("abc"), "abc");
    EXPECT_EQ(CommonFunction::Static_WithOutExtension("dir/x.tar.gz"), "dir/x.tar");
}

// A leading or trailing slash adds no empty item to the list. The first directory of an absolute
// path is "/", though, while the list of such a path starts with "a".
TEST(PathOps, DirectoryListAndFirstDirectory) {
    using List = std::vector<std::string>;
    EXPECT_EQ(Commonfun::GetDirectoryList("a/b/c.txt"), (List{"a", "b", "c.txt"}));
    EXPECT_EQ(Commonfun::GetDirectoryList("/a/b"), (List{"a", "b"}));
    EXPECT_EQ(Commonfun::GetDirectoryList("a/b/"), (List{"a", "b"}));
    EXPECT_EQ(Commonfun::GetDirectoryList(""), List{});
    EXPECT_EQ(Commonfun::GetFirstDirectory("a/b/c.txt"), "a");
    EXPECT_EQ(Commonfun::GetFirstDirectory("c.txt"), "");
    EXPECT_EQ(Commonfun::GetFirstDirectory("/a/b.txt"), "/");
}

}  // namespace
}  // namespace zumzum
