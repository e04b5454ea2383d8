/*
 * Checks which names AssetPath accepts as relative paths and how it resolves a name beside another
 * file.
 */
#include "engine/assets/AssetPath.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AssetPath, OnlyPlainRelativeNamesAreSafe) {
    struct Case {
        std::string_view name;
        bool safe;
    };
    // Parts between slashes are judged whole: "." and ".." are refused, but "..a" and "b.." are
    // ordinary names. Empty parts are refused too, which covers "a//b" and "a/". The last case
    // gives its length so that the zero byte belongs to the name.
    const Case cases[] = {
        {"Resource.json", true},
        {"AbIndex/Sprite_BG.json", true},
        {"a/b/c.png", true},
        {"..a/b..", true},
        {"", false},
        {"/etc/passwd", false},
        {"../secret", false},
        {"a/../b", false},
        {"a/..", false},
        {"./a", false},
        {"a/.", false},
        {"a//b", false},
        {"a/", false},
        {"a\\b", false},
        {"C:x", false},
        {{"a\0b", 3}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AssetPath::IsSafeRelative(c.name), c.safe) << "'" << c.name << "'";
}

TEST(AssetPath, SiblingIsTakenInTheFileFolder) {
    EXPECT_EQ(AssetPath::Sibling("SpriteAtlas/Vorn_UI.json", "Vorn_UI.png"), "SpriteAtlas/Vorn_UI.png");
    // The second name may bring folders of its own, which are appended to the first file's folder.
    EXPECT_EQ(AssetPath::Sibling("a/b/atlas.json", "pics/p.png"), "a/b/pics/p.png");
    EXPECT_EQ(AssetPath::Sibling("atlas.json", "p.png"), "p.png");
}

}  // namespace
}  // namespace engine
