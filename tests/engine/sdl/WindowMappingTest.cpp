// Window and touch points to the engine's screen pixels.
#include "engine/sdl/WindowMapping.h"

#include <gtest/gtest.h>

namespace zumzum::test {
namespace {

using engine::Vector2;
using engine::Vector2Int;

// Window y grows downwards and screen y upwards, so the mapping scales by screen size over window
// size and then flips y. In the double-density case x is 100 * 1080 / 540 = 200 and y is 1920 - 10
// * 1920 / 960 = 1900. A window of zero size has no scale and must give 0,0.
TEST(WindowMappingTest, WindowPointsToScreenPixels) {
    struct Case {
        const char* label;
        Vector2 window;
        Vector2Int windowSize, screenSize;
        Vector2 screen;
    };
    const Case cases[] = {
        {"top-left corner", {0, 0}, {540, 960}, {540, 960}, {0, 960}},
        {"bottom-right corner", {540, 960}, {540, 960}, {540, 960}, {540, 0}},
        {"middle", {270, 480}, {540, 960}, {540, 960}, {270, 480}},
        {"near the top", {100, 10}, {540, 960}, {540, 960}, {100, 950}},
        {"double-density drawable", {100, 10}, {540, 960}, {1080, 1920}, {200, 1900}},
        {"resized wide window", {400, 300}, {800, 600}, {800, 600}, {400, 300}},
        {"empty window", {10, 10}, {0, 0}, {540, 960}, {0, 0}},
    };
    for (const Case& c : cases) {
        Vector2 screen = engine::WindowToScreen(c.window, c.windowSize, c.screenSize);
        EXPECT_FLOAT_EQ(screen.x, c.screen.x) << c.label;
        EXPECT_FLOAT_EQ(screen.y, c.screen.y) << c.label;
    }
}

// Touches come as fractions of the window from its top-left, so no window size is needed: 0.5,
// 0.25 on 540 by 960 gives 270 and 960 - 240 = 720.
TEST(WindowMappingTest, TouchFractionsToScreenPixels) {
    EXPECT_EQ(engine::TouchToScreen({0, 0}, {540, 960}), Vector2(0, 960));
    EXPECT_EQ(engine::TouchToScreen({0.5f, 0.25f}, {540, 960}), Vector2(270, 720));
    EXPECT_EQ(engine::TouchToScreen({1, 1}, {1080, 1920}), Vector2(1080, 0));
}

}  // namespace
}  // namespace zumzum::test
