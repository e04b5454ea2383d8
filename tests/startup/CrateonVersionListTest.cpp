// The server's pack version list: every name is checked before it touches a path or an address, and a list
// with one bad line starts no request.
#include "startup/CrateonVersionList.h"

#include <gtest/gtest.h>

namespace zumzum::test {
namespace {

// Feeds list texts to the parser and checks that it returns either all the packs or none, with an
// error naming the line. Line builds well-formed or deliberately bad entries from an id, a digest
// and a size. This digest is 32 hex digits in both cases of letters, so the good lines also show
// that either case is accepted.
const std::string kMd5 = "0123456789abcdef0123456789ABCDEF";

std::string Line(const std::string& id, const std::string& md5, const std::string& size) {
    return "{{id = " + id + "},{md5 = " + md5 + "},{size = " + size + "}}";
}

// The list mixes a blank line and a carriage return among the entries; neither counts as a pack or
// spoils one.
TEST(CrateonVersionListTest, ReadsEveryPackLineAfterTheHeaderAndSkipsEmptyLines) {
    std::string error;
    auto packs = CrateonVersionList::Parse("2026/12/29 10:00:00\n" + Line("ui", kMd5, "512") + "\n\n" +
                                               Line("sprite_bg", kMd5, "5000000000") + "\r\n",
                                           error);
    ASSERT_TRUE(packs) << error;
    ASSERT_EQ(packs->size(), 2u);
    EXPECT_EQ((*packs)[0].id, "ui");
    EXPECT_EQ((*packs)[0].line, Line("ui", kMd5, "512"));
    // 5000000000 is above 4294967295, the largest 32-bit value, so a narrower size would be cut.
    EXPECT_EQ((*packs)[1].size, 5000000000) << "sizes are 64-bit";
}

TEST(CrateonVersionListTest, ALineWithARefusedNameOrValueRefusesTheWholeList) {
    struct Case {
        const char* what;
        std::string line;
    };
    for (const Case& c :
         {Case{"a path in the id", Line("../etc", kMd5, "1")},
          Case{"a folder in the id", Line("a/b", kMd5, "1")}, Case{"the id ..", Line("..", kMd5, "1")},
          Case{"an upper-case id", Line("UI", kMd5, "1")},
          Case{"a query in the id", Line("ui?x=1", kMd5, "1")}, Case{"a short md5", Line("ui", "abc", "1")},
          Case{"an md5 that is not hex", Line("ui", std::string(32, 'z'), "1")},
          Case{"a negative size", Line("ui", kMd5, "-1")},
          Case{"a size that is not a number", Line("ui", kMd5, "12kb")},
          Case{"a line without md5", "{{id = ui},{size = 1}}"}}) {
        std::string error;
        EXPECT_FALSE(CrateonVersionList::Parse("header\n" + Line("ok", kMd5, "1") + "\n" + c.line, error))
            << c.what;
        EXPECT_NE(error.find("line 3"), std::string::npos) << c.what << ": " << error;
    }
}

// A header alone is a valid empty list, which differs from a refused one.
TEST(CrateonVersionListTest, AListWithOnlyItsHeaderHoldsNoPack) {
    std::string error;
    auto packs = CrateonVersionList::Parse("header", error);
    ASSERT_TRUE(packs);
    EXPECT_TRUE(packs->empty());
}

}  // namespace
}  // namespace zumzum::test
