// A raw image is drawn as its texture rectangle shows the picture, in screen pixels.
#include <gtest/gtest.h>

#include "engine/device/Screen.h"
#include "engine/render/BuildDrawList.h"
#include "engine/ui/RawImage.h"
#include "support/EngineTest.h"
#include "support/UiDriver.h"

namespace zumzum::test {
namespace {

using engine::DrawCommand;
using engine::RawImage;

// Builds the draw list for two raw images on a canvas and checks the mesh in screen pixels.
// CommandOf finds an image's first command by its source, or returns null if it drew nothing; the
// test relies on both answers. The pointer leads into the list, so the list must outlive it.
const DrawCommand* CommandOf(const engine::DrawList& list, const RawImage* image) {
    for (const DrawCommand& command : list.commands)
        if (command.source == image) return &command;
    return nullptr;
}

class RawImageDrawTest : public EngineTest {};

TEST_F(RawImageDrawTest, ATextureRectangleOfTwoRepeatsIsTwoQuadsOverTheRectangle) {
    engine::Screen::SetSize(540, 960);
    engine::Canvas* canvas = UiDriver::BuildCanvas();
    auto* floor = UiDriver::AddWidget<RawImage>(canvas, "Floor", {200, 100}, {100, 0});
    floor->SetTexture("floor");
    floor->SetUvRect({0, 0, 2, 1});
    auto* empty = UiDriver::AddWidget<RawImage>(canvas, "Empty", {200, 100});
    empty->SetUvRect({0, 0, 0, 1});
    Frames(1);

    const engine::DrawList list = engine::BuildDrawList(nullptr);
    const DrawCommand* command = CommandOf(list, floor);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->sprite, "floor");
    const engine::Rect bounds = command->mesh.Bounds();
    // The 1080-wide design on a 540 screen halves everything: the centre is 270, the offset 100
    // becomes 50, and half the width of 100 is 50.
    EXPECT_FLOAT_EQ(bounds.x, 270 + 50 - 50) << "at half scale";
    EXPECT_FLOAT_EQ(bounds.y, 480 - 25);
    EXPECT_FLOAT_EQ(bounds.width, 100);
    EXPECT_FLOAT_EQ(bounds.height, 50);
    ASSERT_EQ(command->mesh.vertices.size(), 8u);
    // Each quad has four vertices, so index 4 is the first corner of the second quad, where the
    // picture coordinates start again at 0.
    EXPECT_FLOAT_EQ(command->mesh.vertices[4].position.x, 270 + 50) << "the second repeat starts half way";
    EXPECT_EQ(command->mesh.vertices[4].uv, (engine::Vector2{0, 0}));
    EXPECT_EQ(CommandOf(list, empty), nullptr) << "an empty texture rectangle draws nothing";
}

}  // namespace
}  // namespace zumzum::test
