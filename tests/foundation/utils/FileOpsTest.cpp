#include "foundation/utils/FileOps.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"
#include "tests/foundation/utils/ScratchFiles.h"

namespace zumzum {
namespace {
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using Entries = std::vector<std::pair<std::string, std::optional<std::string>>>;

Entries EntriesOf(const TextDictionary& dic) {
    return Entries(dic.begin(), dic.end());
}

TextDictionary DictionaryOf(const Entries& entries) {
    TextDictionary dic;
    for (const auto& [key, value] : entries)
        dic.Set(key, value);
    return dic;
}

class FileOpsTest : public testing::Test {
  protected:
    test::ScratchFiles m_dir;
};

TEST_F(FileOpsTest, CreateFolderMakesParentsAndDeleteFolderEmptiesButKeepsIt) {
    Commonfun::Static_CreateFolder(m_dir / "a/b/c");
    EXPECT_TRUE(fs::is_directory(m_dir / "a/b/c"));
    m_dir.Write("a/top.txt", "1");
    m_dir.Write("a/b/deep.txt", "2");
    CommonFunction::Static_DeleteFolder(m_dir / "a");
    EXPECT_TRUE(fs::is_directory(m_dir / "a"));
    EXPECT_TRUE(fs::is_empty(m_dir / "a"));
    CommonFunction::Static_DeleteFolder(m_dir / "missing");  // nothing to do
}

TEST_F(FileOpsTest, MoveFileCopiesOverTheTargetAndKeepsTheSource) {
    m_dir.Write("src.txt", "new bytes");
    m_dir.Write("out/dst.txt", "old content that is longer");
    CommonFunction::Static_MoveFile(m_dir / "src.txt", m_dir / "out/dst.txt");
    EXPECT_EQ(m_dir.Read("out/dst.txt"), "new bytes");
    EXPECT_EQ(m_dir.Read("src.txt"), "new bytes");
    // Commonfun names the folder with doubled slashes; the folder is made all the same.
    Commonfun::Static_MoveFile(m_dir / "src.txt", m_dir / "made/here/dst.txt");
    EXPECT_EQ(m_dir.Read("made/here/dst.txt"), "new bytes");
    EXPECT_THROW(Commonfun::Static_MoveFile(m_dir / "absent.txt", m_dir / "x.txt"), fs::filesystem_error);
}

TEST_F(FileOpsTest, CompareFileByContentHash) {
    m_dir.Write("a", "same");
    m_dir.Write("b", "same");
    m_dir.Write("c", "other");
    EXPECT_TRUE(Commonfun::Static_CompareFile(m_dir / "a", m_dir / "b"));
    EXPECT_FALSE(CommonFunction::Static_CompareFile(m_dir / "a", m_dir / "c"));
    EXPECT_THROW(Commonfun::Static_CompareFile(m_dir / "a", m_dir / "none"), fs::filesystem_error);
}

TEST_F(FileOpsTest, LoadAllFileAndLoadFileWalkEveryLevel) {
    m_dir.Write("root/x.png", "");
    m_dir.Write("root/sub/y.txt", "");
    m_dir.Write("root/sub/z.png", "");
    std::string root = m_dir / "root";
    TextDictionary all;
    Commonfun::Static_LoadAllFile(root, all);
    // Sub-folders' entries come first, then the folder's own, sub-folders among them.
    EXPECT_EQ(EntriesOf(all), (Entries{{root + "/sub/y.txt", "y.txt"},
                                       {root + "/sub/z.png", "z.png"},
                                       {root + "/sub", "sub"},
                                       {root + "/x.png", "x.png"}}));
    TextDictionary some;
    CommonFunction::Static_LoadFile(root, {".txt", "y.txt"}, some);  // one match adds the entry once
    EXPECT_EQ(EntriesOf(some), (Entries{{root + "/sub/y.txt", "y.txt"}}));
    // A second pass over the same folder repeats every key: the strict add fails.
    EXPECT_THROW(Commonfun::Static_LoadAllFile(root, all), std::invalid_argument);
    TextDictionary none;
    Commonfun::Static_LoadAllFile(m_dir / "missing", none);
    EXPECT_TRUE(none.empty());
}

TEST_F(FileOpsTest, LoadPicTakesPicturesButNotMetaFiles) {
    m_dir.Write("art/a.png", "");
    m_dir.Write("art/a.png.meta", "");
    m_dir.Write("art/b.txt", "");
    m_dir.Write("art/more/c.jpg", "");
    std::string art = m_dir / "art";
    TextDictionary byPath;
    Commonfun::Static_LoadPic(art, byPath, false);
    EXPECT_EQ(EntriesOf(byPath), (Entries{{art + "/more/c.jpg", "c.jpg"}, {art + "/a.png", "a.png"}}));
    TextDictionary byName;
    Commonfun::Static_LoadPic(art, byName, true);
    EXPECT_EQ(EntriesOf(byName), (Entries{{"c.jpg", art + "/more/c.jpg"}, {"a.png", art + "/a.png"}}));
    m_dir.Write("art/more/a.png", "");  // a second a.png: by name the key repeats
    TextDictionary repeated;
    EXPECT_THROW(Commonfun::Static_LoadPic(art, repeated, true), std::invalid_argument);
    EXPECT_THROW(Commonfun::Static_LoadPic(m_dir / "missing", repeated, true), fs::filesystem_error);
}

TEST_F(FileOpsTest, PrintTxtWritesItemsAndDictionaries) {
    Commonfun::Static_PrintTxt(m_dir / "new/list.txt", Lines{"a", "b"});
    EXPECT_EQ(m_dir.Read("new/list.txt"), "a\nb\n");
    TextDictionary dic = DictionaryOf({{"k2", "v2"}, {"k1", "v1"}});
    CommonFunction::Static_PrintTxt(m_dir / "dic", dic, true, false);
    EXPECT_EQ(m_dir.Read("dic.txt"), "数据长度__[2]__\nk2\nk1\n");
    CommonFunction::Static_PrintTxt(m_dir / "dic", dic, true, true);
    EXPECT_EQ(m_dir.Read("dic.txt"), "数据长度__[2]__\nk2\nv2\nk1\nv1\n");
    EXPECT_THROW(Commonfun::Static_PrintTxt(m_dir / "no/folder", dic, true, true), fs::filesystem_error);
}

TEST_F(FileOpsTest, AMissingListOrDictionaryPrintsNothingAndAnEmptyOneItsEmptyForm) {
    const Lines noLines;
    const TextDictionary noEntries;
    const TextDictionary gap = DictionaryOf({{"k", std::nullopt}});
    struct Case {
        const char* what;
        std::function<void(const std::string&)> print;
        std::optional<std::string> written;  // the file's content; none: no file
    } const cases[] = {
        {"missing list",
         [](const std::string& at) { Commonfun::Static_PrintTxt(at, static_cast<const Lines*>(nullptr)); },
         std::nullopt},
        {"empty list", [&](const std::string& at) { CommonFunction::Static_PrintTxt(at, &noLines); }, ""},
        {"missing dictionary",
         [](const std::string& at) {
             Commonfun::Static_PrintTxt(at, static_cast<const TextDictionary*>(nullptr), true, true);
         },
         std::nullopt},
        {"empty dictionary",
         [&](const std::string& at) { Commonfun::Static_PrintTxt(at, &noEntries, true, true); },
         "数据长度__[0]__\n"},
        {"missing value", [&](const std::string& at) { Commonfun::Static_PrintTxt(at, gap, true, true); },
         "数据长度__[1]__\nk\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string at = m_dir / c.what;
        c.print(at);
        // The list form writes the path itself, the dictionary form path + ".txt".
        const bool listForm = std::string_view(c.what).ends_with("list");
        const std::string file = listForm ? at : at + ".txt";
        ASSERT_EQ(fs::exists(file), c.written.has_value());
        if (c.written) {
            EXPECT_EQ(m_dir.Read(fs::path(file).filename().string()), *c.written);
        }
    }
}

TEST_F(FileOpsTest, AMissingDictionaryIsCreatedBeforeLoading) {
    m_dir.Write("tree/a.txt", "a");
    std::optional<TextDictionary> none;
    Commonfun::Static_LoadAllFile(m_dir / "nowhere", none);
    ASSERT_TRUE(none.has_value()) << "created also when the folder is missing";
    EXPECT_TRUE(none->empty());
    std::optional<TextDictionary> some;
    CommonFunction::Static_LoadFile(m_dir / "tree", {".txt"}, some);
    ASSERT_TRUE(some.has_value());
    EXPECT_EQ(EntriesOf(*some), (Entries{{m_dir / "tree/a.txt", "a.txt"}}));
    std::optional<TextDictionary> kept = DictionaryOf({{"x", "y"}});
    Commonfun::Static_LoadAllFile(m_dir / "nowhere", kept);
    EXPECT_EQ(EntriesOf(*kept), (Entries{{"x", "y"}})) << "an existing dictionary is kept";
}

TEST_F(FileOpsTest, PrintTxtToABareNameMakesNoFolderOfIt) {
    fs::path previous = fs::current_path();
    fs::current_path(m_dir.Path());
    Commonfun::Static_PrintTxt("plain.txt", Lines{"x"});
    fs::current_path(previous);
    EXPECT_EQ(m_dir.Read("plain.txt"), "x\n");
}

TEST_F(FileOpsTest, LoadTxtFromListAndDic) {
    m_dir.Write("list.txt",
                "\xEF\xBB\xBF"
                "one\r\ntwo\n");
    EXPECT_EQ(Commonfun::Static_LoadTxtFromList(m_dir / "list.txt"), (Lines{"one", "two"}));
    EXPECT_EQ(Commonfun::Static_LoadTxtFromList(m_dir / "none.txt"), Lines{});
    m_dir.Write("pairs.txt", "k1\nv1\nk2\nv2\nk1\nlater\nlast");
    TextDictionary dic = DictionaryOf({{"stale", "x"}});
    CommonFunction::Static_LoadTxtFromDic(m_dir / "pairs.txt", dic);
    EXPECT_EQ(EntriesOf(dic), (Entries{{"k1", "v1"}, {"k2", "v2"}, {"last", std::nullopt}}))
        << "a key line without its value line has a missing value";
    m_dir.Write("pairs.txt", "k1\n\nk2");
    CommonFunction::Static_LoadTxtFromDic(m_dir / "pairs.txt", dic);
    EXPECT_EQ(EntriesOf(dic), (Entries{{"k1", ""}, {"k2", std::nullopt}}))
        << "an empty line is an empty value";
    CommonFunction::Static_LoadTxtFromDic(m_dir / "none.txt", dic);
    EXPECT_TRUE(dic.empty());
}

TEST_F(FileOpsTest, IsFileMd5AndSize) {
    m_dir.Write("abc.bin", "abc");
    EXPECT_TRUE(Commonfun::IsFile(m_dir / "abc.bin"));
    EXPECT_FALSE(Commonfun::IsFile(m_dir.Path().string()));
    EXPECT_EQ(Commonfun::FileMD5(m_dir / "abc.bin"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Commonfun::FileSize(m_dir / "abc.bin"), 3);
    std::ifstream in(m_dir / "abc.bin", std::ios::binary);
    in.seekg(1);
    // The hash starts at the stream's position; the size is the whole length.
    EXPECT_EQ(CommonFunction::FileSize(in), 3);
    EXPECT_EQ(CommonFunction::FileMD5(in), "5360af35bde9ebd8f01f492dc059593c");  // md5 of "bc"
    EXPECT_THROW(Commonfun::FileMD5(m_dir / "none"), fs::filesystem_error);
}

TEST(FileOps, Md5FailureNamesTheStreamOperation) {
    std::stringstream broken;
    broken.setstate(std::ios::badbit);
    try {
        CommonFunction::FileMD5(broken);
        FAIL() << "no failure";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with("md5file(FileStream fs) fail, error:"))
            << error.what();
    }
}

}  // namespace
}  // namespace zumzum
