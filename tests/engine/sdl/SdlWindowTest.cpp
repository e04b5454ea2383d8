// The window build end to end, offscreen: a known scene drawn in a hidden window, read back pixel by pixel.
#include "engine/sdl/SdlWindow.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderOutput.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/FontLookup.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/OffscreenWindowTest.h"
#include "support/TempDir.h"
#include "support/UiDriver.h"

namespace zumzum::test {
namespace {

using engine::Color;

// A 4x2 picture, uncompressed BMP: the left half yellow, the right half magenta.
std::vector<std::uint8_t> TwoColourPicture() {
    // Writes the low byte first, as BMP stores its numbers: 78 in four bytes becomes 78, 0, 0, 0.
    auto le = [](std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    std::vector<std::uint8_t> bmp{'B', 'M'};
    // 54 is the 14-byte file header plus the 40-byte info header, so it is also the offset where
    // the pixels begin. 24 is the pixel data, two rows of 12 bytes. Both sizes and the 4 and 2 of
    // the next line must change together with the loops below.
    le(bmp, 54 + 24, 4), le(bmp, 0, 4), le(bmp, 54, 4);
    le(bmp, 40, 4), le(bmp, 4, 4), le(bmp, 2, 4), le(bmp, 1, 2), le(bmp, 24, 2);
    le(bmp, 0, 4), le(bmp, 24, 4), le(bmp, 2835, 4), le(bmp, 2835, 4), le(bmp, 0, 4), le(bmp, 0, 4);
    // Four pixels of three bytes make a 12-byte row, already a multiple of four, so no row padding
    // is written. Bytes go blue, green, red, which makes 0, 255, 255 yellow. The two rows are
    // alike, so BMP's bottom-up row order cannot affect the checks.
    for (int row = 0; row < 2; ++row)
        for (int x = 0; x < 4; ++x)
            bmp.insert(bmp.end(), x < 2 ? std::initializer_list<std::uint8_t>{0, 255, 255}
                                        : std::initializer_list<std::uint8_t>{255, 0, 255});
    return bmp;
}

// Pairs two lookups: a sprite id gives a sprite naming its picture and area, and the picture name
// gives the file's bytes. Both ids share two.bmp, which lets the batching test expect one texture
// for them. Unknown names give null or an empty optional.
engine::SpriteSource TestSprites() {
    return {[](std::string_view id) -> std::shared_ptr<const engine::Sprite> {
                if (id == "whole")
                    return std::make_shared<engine::Sprite>(engine::Sprite{"whole", "two.bmp", {}});
                // The area starts at x 2 and is 2 wide, so it covers just the magenta half.
                if (id == "right")
                    return std::make_shared<engine::Sprite>(
                        engine::Sprite{"right", "two.bmp", engine::Rect{2, 0, 2, 2}});
                return nullptr;
            },
            [](std::string_view picture) -> std::optional<std::vector<std::uint8_t>> {
                if (picture == "two.bmp") return TwoColourPicture();
                return std::nullopt;
            }};
}

// Allows 0.02 per channel, about five steps of 255, to absorb rounding on the way through the
// drawable. Alpha is not compared.
void ExpectColour(const engine::Picture& frame, int x, int y, Color expected, const char* what) {
    Color actual = frame.At(x, y);
    EXPECT_NEAR(actual.r, expected.r, 0.02f) << what << " at " << x << "," << y;
    EXPECT_NEAR(actual.g, expected.g, 0.02f) << what << " at " << x << "," << y;
    EXPECT_NEAR(actual.b, expected.b, 0.02f) << what << " at " << x << "," << y;
}

// Draws through a real SdlRenderer into the base fixture's window. Pixel y grows upwards in the
// frames read back and the world origin falls on 270,480, so a world point x,y lands on 270 + 50x,
// 480 + 50y.
class SdlWindowTest : public OffscreenWindowTest {
  protected:
    void SetUp() override {
        OffscreenWindowTest::SetUp();
        // A skip in the base SetUp only returns from that call, so without this check the lines
        // below would go on to use window_.
        if (IsSkipped()) return;
        auto renderer = std::make_unique<engine::SdlRenderer>(*window_, TestSprites(),
                                                              engine::FindFontFile(engine::kGameFontFamily));
        // The plain pointer has to be taken before the move, which leaves the unique_ptr empty.
        renderer_ = renderer.get();
        engine::RenderOutput::Main().SetBackend(std::move(renderer));
    }
    static void AddCamera() {
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        cameraObject->transform()->SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(9.6f);  // 50 pixels per unit on this screen
        camera->SetBackgroundColor(Color::black());
    }
    // Makes a 2 by 2 unit renderer, 100 pixels a side under AddCamera's view. The component is
    // returned so that a test can go on to set its shape, sprite, size or sorting order.
    template <class R>
    static R* Add(const char* name, engine::Vector3 at, Color color) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* renderer = go->AddComponent<R>();
        renderer->SetColor(color);
        renderer->SetSize({2, 2});
        return renderer;
    }

    // Not owned: RenderOutput holds the renderer, and this pointer serves to read its call count.
    engine::SdlRenderer* renderer_ = nullptr;
};

TEST_F(SdlWindowTest, DrawsTheSceneWhereTheDrawListPutsIt) {
    // The pixel positions below are worked out for this size, so another size ends the test here.
    ASSERT_EQ(window_->screenSize(), (engine::Vector2Int{540, 960})) << "the screen is the drawable";
    AddCamera();
    Add<engine::ShapeRenderer>("red", {-2, 4, 0}, {1, 0, 0, 1});
    Add<engine::ShapeRenderer>("green circle", {2, 4, 0}, {0, 1, 0, 1})
        ->SetShape(engine::ShapeRenderer::Shape::Circle);
    Add<engine::SpriteRenderer>("whole", {-2, -4, 0}, Color::white())->SetSprite("whole");
    auto* flipped = Add<engine::SpriteRenderer>("flipped", {2, -4, 0}, Color::white());
    flipped->SetSprite("whole");
    flipped->SetFlipX(true);
    Add<engine::SpriteRenderer>("from the atlas", {0, 0, 0}, Color::white())->SetSprite("right");
    engine::Canvas* canvas = UiDriver::BuildCanvas();
    // Canvas units come out at half a pixel, measured from the screen's centre: 0,-600 lands on
    // 270, 480 - 300 = 180, and 200 units become 100 pixels.
    auto* blue = UiDriver::AddWidget<engine::Image>(canvas, "Blue", {200, 200}, {0, -600});
    blue->SetColor({0, 0, 1, 1});
    auto* greyed = UiDriver::AddWidget<engine::Image>(canvas, "Grey", {200, 200}, {300, -600});
    greyed->SetColor({1, 0, 0, 1});
    greyed->SetGrey(true);
    auto* label = UiDriver::AddWidget<engine::Text>(canvas, "Label", {600, 200}, {0, 600});
    label->SetText("金币 123");
    label->SetFontSize(120);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    Frames(1);

    std::optional<engine::Picture> frame = window_->ReadFrame();
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->width, 540);
    ExpectColour(*frame, 170, 680, {1, 0, 0, 1}, "the red square");
    // The square reaches 50 pixels from its centre, so a point 45 out on both axes is still inside
    // it. The same offset on the circle is about 64 pixels from the centre, beyond its radius of
    // 50, and must show the background.
    ExpectColour(*frame, 170 - 45, 680 + 45, {1, 0, 0, 1}, "the red square's corner");
    ExpectColour(*frame, 370, 680, {0, 1, 0, 1}, "the circle's centre");
    ExpectColour(*frame, 370 - 45, 680 + 45, Color::black(), "outside the circle, inside its box");
    ExpectColour(*frame, 170 - 25, 280, {1, 1, 0, 1}, "the sprite's left half");
    ExpectColour(*frame, 170 + 25, 280, {1, 0, 1, 1}, "the sprite's right half");
    ExpectColour(*frame, 370 - 25, 280, {1, 0, 1, 1}, "the flipped sprite's left");
    ExpectColour(*frame, 370 + 25, 280, {1, 1, 0, 1}, "the flipped sprite's right");
    // Both sides are magenta because the two-pixel area is stretched over the whole square. Were
    // the area ignored, the left side would be yellow.
    ExpectColour(*frame, 270 - 40, 480, {1, 0, 1, 1}, "the atlas sprite is its area only");
    ExpectColour(*frame, 270 + 40, 480, {1, 0, 1, 1}, "the atlas sprite is its area only");
    ExpectColour(*frame, 270, 180, {0, 0, 1, 1}, "the canvas image, at half scale");
    // Greying keeps brightness rather than the red channel: pure red becomes 0.299 in all three
    // channels.
    ExpectColour(*frame, 420, 180, {0.299f, 0.299f, 0.299f, 1}, "the grey image");
    ExpectColour(*frame, 270, 40, Color::black(), "the background");

    // Only the label needs a font, so the skip comes after the colour checks, which have run by
    // then.
    if (engine::FindFontFile(engine::kGameFontFamily).empty()) GTEST_SKIP() << "no font installed";
    int lit = 0;
    // This is the label's box in pixels: its centre is 270, 480 + 300 = 780, and 600 by 200 canvas
    // units become 300 by 100. Counting bright pixels avoids depending on the glyph shapes of the
    // font found.
    for (int y = 730; y < 830; ++y)
        for (int x = 120; x < 420; ++x)
            lit += frame->At(x, y).r > 0.5f;
    EXPECT_GT(lit, 200) << "the label is drawn";
}

// Merging may join neighbours in draw order but must not reorder. The top sprite shares the first
// two's texture, yet the square lies between them, so joining it to their call would put it under
// the square.
TEST_F(SdlWindowTest, MeshesInARowOnOneTextureGoOutInOneCallAndKeepTheirOrder) {
    AddCamera();
    // Two sprites of one picture, a plain square over the first, a smaller sprite of the picture on top.
    Add<engine::SpriteRenderer>("whole", {0, 0, 0}, Color::white())->SetSprite("whole");
    Add<engine::SpriteRenderer>("right", {3, 0, 0}, Color::white())->SetSprite("right");
    Add<engine::ShapeRenderer>("red", {0, 0, 0}, {1, 0, 0, 1})->SetSortingOrder(1);
    auto* top = Add<engine::SpriteRenderer>("top", {0, 0, 0}, Color::white());
    top->SetSprite("right");
    // One unit is 50 pixels, from 245 to 295, which leaves the square visible at x 230 and covers
    // it at 270.
    top->SetSize({1, 1});
    top->SetSortingOrder(2);
    Frames(1);

    EXPECT_EQ(renderer_->lastMeshCalls(), 3) << "the two sprites in a row, the square, the top sprite";
    std::optional<engine::Picture> frame = window_->ReadFrame();
    ASSERT_TRUE(frame);
    ExpectColour(*frame, 230, 480, {1, 0, 0, 1}, "the square over the first sprite");
    ExpectColour(*frame, 270, 480, {1, 0, 1, 1}, "the top sprite over the square");
    ExpectColour(*frame, 420, 480, {1, 0, 1, 1}, "the second sprite of the first call");
}

TEST_F(SdlWindowTest, SavesTheFrameAsPng) {
    Frames(1);
    TempDir dir;
    const std::string path = (dir / "shot.png").string();
    ASSERT_TRUE(window_->SaveFrame(path));
    std::ifstream file(path, std::ios::binary);
    // Zero-filled, so a file that is short or fails to open makes the comparison fail instead of
    // reading unset bytes. A PNG starts with one non-text byte before the letters, hence the
    // offset of one.
    char signature[8] = {};
    file.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    // No partial file may be left beside the picture after a successful save.
    EXPECT_FALSE(std::filesystem::exists(path + ".partial"));
    EXPECT_FALSE(window_->SaveFrame((dir / "missing" / "shot.png").string())) << "a folder that is not there";
}

}  // namespace
}  // namespace zumzum::test
