/*
 * Parses JSON atlas descriptions into named sprite rectangles and looks sprites up by name. The
 * second argument of Parse is the description's own path, which serves twice: the picture is
 * placed relative to its folder, and log lines name it. One bad entry refuses the whole
 * description, giving null and a log line instead of a partial atlas.
 */
#include "engine/assets/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <string>

#include "support/LogCapture.h"

namespace engine {
namespace {

using zumzum::test::LogCapture;

// The width of 16.5 shows that sizes need not be whole; a float holds it exactly, so the test can
// compare it with plain equality.
constexpr const char* kAtlas = R"({
    "picture": "Vorn_UI.png",
    "sprites": [
        {"name": "btn_blue", "x": 0, "y": 0, "width": 64, "height": 32},
        {"name": "UICommon_Close", "x": 64, "y": 0, "width": 16.5, "height": 16}
    ]
})";

TEST(SpriteAtlas, FindsSpritesByNameIgnoringCase) {
    auto atlas = SpriteAtlas::Parse(kAtlas, "SpriteAtlas/Vorn_UI.json");
    ASSERT_NE(atlas, nullptr);
    // "Vorn_UI.png" is taken relative to the folder of "SpriteAtlas/Vorn_UI.json".
    EXPECT_EQ(atlas->Picture(), "SpriteAtlas/Vorn_UI.png");
    ASSERT_EQ(atlas->Sprites().size(), 2u);
    struct Case {
        const char* asked;
        const char* found;  // null: none
    };
    // Apart from case the whole name must match: neither the prefix "btn" nor a trailing space
    // finds "btn_blue".
    const Case cases[] = {
        {"btn_blue", "btn_blue"}, {"BTN_BLUE", "btn_blue"}, {"uicommon_close", "UICommon_Close"},
        {"btn", nullptr},         {"btn_blue ", nullptr},   {"", nullptr}};
    for (const Case& c : cases) {
        const Sprite* sprite = atlas->FindSprite(c.asked);
        if (!c.found) {
            EXPECT_EQ(sprite, nullptr) << c.asked;
            continue;
        }
        ASSERT_NE(sprite, nullptr) << c.asked;
        // The sprite keeps the spelling of the description, not the one it was asked by.
        EXPECT_EQ(sprite->name, c.found);
        EXPECT_EQ(sprite->picture, "SpriteAtlas/Vorn_UI.png");
    }
    const Sprite* close = atlas->FindSprite("UICOMMON_CLOSE");
    ASSERT_TRUE(close && close->rect);
    EXPECT_EQ(close->rect->x, 64);
    EXPECT_EQ(close->rect->width, 16.5f);
    EXPECT_EQ(close->rect->height, 16);
}

TEST(SpriteAtlas, MalformedDescriptionsAreRefused) {
    // Each entry breaks one rule. In the last, "a" and "A" count as duplicates, because a lookup
    // that ignores case could not tell them apart.
    const char* descriptions[] = {
        "not json",
        R"(["picture"])",
        R"({"sprites": []})",
        R"({"picture": "../elsewhere.png", "sprites": []})",
        R"({"picture": "/abs.png", "sprites": []})",
        R"({"picture": "p.png"})",
        R"({"picture": "p.png", "sprites": [{"x": 0, "y": 0, "width": 1, "height": 1}]})",
        R"({"picture": "p.png", "sprites": [{"name": "", "x": 0, "y": 0, "width": 1, "height": 1}]})",
        R"({"picture": "p.png", "sprites": [{"name": "a", "x": -1, "y": 0, "width": 1, "height": 1}]})",
        R"({"picture": "p.png", "sprites": [{"name": "a", "x": 0, "y": 0, "width": 0, "height": 1}]})",
        R"({"picture": "p.png", "sprites": [{"name": "a", "x": 0, "y": 0, "width": "1", "height": 1}]})",
        R"({"picture": "p.png", "sprites": [{"name": "a", "x": 0, "y": 0, "width": 1, "height": 1},
                                            {"name": "A", "x": 1, "y": 0, "width": 1, "height": 1}]})",
    };
    for (const char* description : descriptions) {
        // A fresh capture for each description, so a line logged for an earlier one cannot satisfy
        // the check.
        LogCapture log;
        EXPECT_EQ(SpriteAtlas::Parse(description, "Atlas/a.json"), nullptr) << description;
        EXPECT_TRUE(log.Contains("sprite atlas 'Atlas/a.json' not loaded")) << description;
    }
}

TEST(SpriteAtlas, AMalformedSpriteIsNamedByItsPlaceHoweverDeepItNests) {
    // Lists nested 100000 deep. Writing such a value out with nlohmann's dump recurses once per
    // level and could exhaust the stack, so the message has to name the entry by its position.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    LogCapture log;
    EXPECT_EQ(SpriteAtlas::Parse(R"({"picture": "p.png", "sprites": [{"name": "a", "x": 0, "y": 0, "width": 1,
                                     "height": 1}, )" +
                                     deep + "]}",
                                 "Atlas/a.json"),
              nullptr);
    // Positions count from 1: the first sprite is valid, so the nested list is #2.
    EXPECT_TRUE(log.Contains("sprite atlas 'Atlas/a.json' not loaded: malformed sprite #2"))
        << log.lines.at(0).text;
}

}  // namespace
}  // namespace engine
