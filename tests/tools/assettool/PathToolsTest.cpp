// The path filters and the folder-tree delete.
#include "tools/assettool/PathTools.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/TempDir.h"

namespace zumzum {
namespace {
namespace fs = std::filesystem;

// The stream is a temporary, so the file is written and closed before the call returns. The parent
// folder must exist already, because an ofstream creates no folders.
void Touch(const fs::path& path) {
    std::ofstream(path) << "x";
}

TEST(PathToolsTest, FiltersOverPathLists) {
    test::TempDir dir;
    fs::create_directories(dir / "folder");
    const std::string folder = (dir / "folder").string();
    const std::vector<std::string> paths{"a.png", "a.png.meta", folder, "b/c.meta"};
    // The choice goes by the end of the name: both paths ending in ".meta" go, while "a.png" and
    // the folder stay in their input order.
    EXPECT_EQ(PathTools::PassMete(paths), (std::vector<std::string>{"a.png", folder}));
    // Only the path that exists as a folder goes. The other three were never created by this test
    // and are still kept.
    EXPECT_EQ(PathTools::PassDir(paths), (std::vector<std::string>{"a.png", "a.png.meta", "b/c.meta"}));
    const std::map<std::string, int> map{{"a.png", 1}, {"b.txt", 2}, {folder, 3}};
    EXPECT_EQ(PathTools::RemoveExtensionDic(&map, ".png"),
              (std::map<std::string, int>{{"b.txt", 2}, {folder, 3}}));
    EXPECT_EQ(PathTools::RemoveFolder(&map), (std::map<std::string, int>{{"a.png", 1}, {"b.txt", 2}}));
    // The value type is spelled out because a null pointer gives the template nothing to deduce it
    // from.
    EXPECT_TRUE(PathTools::RemoveFolder<int>(nullptr).empty());
    EXPECT_TRUE(PathTools::RemoveExtensionDic<int>(nullptr, ".png").empty());
    const auto byFolder = PathTools::SortByFolder({"x/2.png", "y/1.png", "x/1.png", "top.png"});
    // "x/2.png" stays ahead of "x/1.png", so a group keeps the input order and is not sorted.
    EXPECT_EQ(byFolder.at("x"), (std::vector<std::string>{"x/2.png", "x/1.png"}));
    EXPECT_EQ(byFolder.at(""), (std::vector<std::string>{"top.png"}));
}

TEST(PathToolsTest, PathFormatDoublesEverySeparator) {
    EXPECT_EQ(PathTools::PathFormat("C:\\Assets\\Res\\a.png"), "C://Assets//Res//a.png");
    // A separator that is already doubled stays two characters rather than becoming four, and the
    // quote turns into a separator too.
    EXPECT_EQ(PathTools::PathFormat("a//b\"c"), "a//b//c");
}

TEST(PathToolsTest, DeleteDirRemovesTheTreeAndSaysEachFile) {
    test::TempDir dir;
    const fs::path root = dir / "tree";
    fs::create_directories(root / "sub");
    Touch(root / "one.txt");
    Touch(root / "sub" / "two.txt");
    std::ostringstream out;
    PathTools::DeleteDir(root.string(), out);
    EXPECT_FALSE(fs::exists(root));
    EXPECT_NE(out.str().find("one.txt"), std::string::npos);
    EXPECT_NE(out.str().find("two.txt"), std::string::npos);
}

TEST(PathToolsTest, DeleteDirKeepsWebConfigAndSaysTheFolderStayed) {
    test::TempDir dir;
    const fs::path root = dir / "site";
    fs::create_directories(root);
    Touch(root / "web.config");
    Touch(root / "page.html");
    std::ostringstream out;
    PathTools::DeleteDir(root.string(), out);
    // The kept file stops the folder itself from being removed. The call still returns normally
    // and reports that on the stream, after deleting the other file.
    EXPECT_TRUE(fs::exists(root / "web.config"));
    EXPECT_FALSE(fs::exists(root / "page.html"));
    EXPECT_NE(out.str().find("Directory not empty"), std::string::npos) << out.str();
}

TEST(PathToolsTest, DeleteDirNeverFollowsALinkOutOfTheTree) {
    test::TempDir dir;
    const fs::path outside = dir / "outside";
    fs::create_directories(outside);
    Touch(outside / "keep.txt");
    const fs::path root = dir / "tree";
    fs::create_directories(root);
    // The link must go, or the root could not be removed, but its target must stay. A walk that
    // entered the link would delete keep.txt.
    fs::create_directory_symlink(outside, root / "link");
    std::ostringstream out;
    PathTools::DeleteDir(root.string(), out);
    EXPECT_FALSE(fs::exists(root));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
}

}  // namespace
}  // namespace zumzum
