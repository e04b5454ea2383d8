// What a frame draws, in what order and where: the world and the world canvases through the camera, then the
// overlay canvases.
#include "engine/render/BuildDrawList.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldCanvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/UiDriver.h"

namespace zumzum::test {
namespace {

using engine::DrawCommand;
using engine::Rect;
using engine::Vector2;

// Rectangles are in screen pixels with y growing upwards, compared to within a hundredth of a
// pixel.
void ExpectRect(Rect actual, Rect expected, const char* label) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << label;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << label;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << label;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << label;
}

// A portrait screen and a camera showing 100 pixels per world unit, centred on the origin.
class BuildDrawListTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(1080, 1920);
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->SetTag(engine::Camera::kMainCameraTag);
        // The camera looks along positive z, so an object at z 0 is in front of it and one at z
        // -11 is behind.
        go->transform()->SetPosition({0, 0, -10});
        camera_ = go->AddComponent<engine::Camera>();
        // This is half the height of the view in world units: 1920 / (2 * 9.6) = 100 pixels per
        // unit. The world's origin lands at pixel (540, 960), the base for the expected rectangles
        // below.
        camera_->SetOrthographicSize(9.6f);
    }

    template <class R>
    static R* AddRenderer(const char* name, engine::Vector3 at, int layer = 0, int order = 0) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* renderer = go->AddComponent<R>();
        renderer->SetSortingLayer(layer);
        renderer->SetSortingOrder(order);
        // A sprite renderer without a sprite is left out of the list, so the object's name doubles
        // as its sprite. Shape renderers need none.
        if constexpr (std::is_same_v<R, engine::SpriteRenderer>) renderer->SetSprite(name);
        return renderer;
    }

    std::vector<const engine::Component*> Sources() const {
        std::vector<const engine::Component*> out;
        for (const DrawCommand& command : engine::BuildDrawList(camera_).commands)
            out.push_back(command.source);
        return out;
    }

    const DrawCommand* CommandOf(const engine::Component* source) const {
        // Kept in a member because the returned pointer points into its commands. The next call
        // replaces the list, so a pointer from an earlier call must not be used after it.
        frame_ = engine::BuildDrawList(camera_);
        for (const DrawCommand& command : frame_.commands)
            if (command.source == source) return &command;
        return nullptr;
    }

    engine::Camera* camera_ = nullptr;
    // Mutable because CommandOf is const yet stores the list it searched.
    mutable engine::DrawList frame_;
};

TEST_F(BuildDrawListTest, WorldBySortingLayerAndOrderThenCanvasesInSiblingOrder) {
    engine::Canvas* canvas = UiDriver::BuildCanvas();
    auto* panel = UiDriver::AddWidget<engine::Image>(canvas, "Panel", {400, 400});
    auto* label = UiDriver::AddWidget<engine::Text>(panel, "Label", {200, 50});
    // The layer outranks the order: layer 1 with order -10 still comes after everything on layer
    // 0. "first" and "second" tie on both and keep the order in which they were created.
    auto* front = AddRenderer<engine::SpriteRenderer>("front", {}, 1, -10);
    auto* first = AddRenderer<engine::SpriteRenderer>("first", {}, 0, 5);
    auto* second = AddRenderer<engine::ShapeRenderer>("second", {}, 0, 5);
    auto* back = AddRenderer<engine::SpriteRenderer>("back", {}, 0, -1);
    // Added after the label but drawn after it too, since a widget's children come before its next
    // sibling. The canvas was made before the renderers, yet all its graphics follow the world.
    auto* cover = UiDriver::AddWidget<engine::Image>(canvas, "Cover", {100, 100});
    Frames(1);

    EXPECT_EQ(Sources(),
              (std::vector<const engine::Component*>{back, first, second, front, panel, label, cover}));
    EXPECT_EQ(engine::BuildDrawList(camera_).clearColor, camera_->backgroundColor());
}

TEST_F(BuildDrawListTest, WorldRenderersLandWhereTheCameraShowsThem) {
    auto* sprite = AddRenderer<engine::SpriteRenderer>("ball", {1, 2, 0});
    sprite->SetSize({2, 1});
    sprite->SetFlipX(true);
    sprite->SetColor({1, 0, 0, 0.5f});
    auto* turned = AddRenderer<engine::ShapeRenderer>("turned", {-3, 0, 0});
    turned->SetSize({2, 1});
    turned->transform()->SetLocalEulerAngles({0, 0, 90});
    turned->transform()->SetLocalScale({2, 2, 1});
    auto* circle = AddRenderer<engine::ShapeRenderer>("circle", {0, -5, 0});
    circle->SetShape(engine::ShapeRenderer::Shape::Circle);
    circle->SetSize({0.5f, 0.5f});
    auto* line = AddRenderer<engine::ShapeRenderer>("line", {0, 0, 0});
    line->SetShape(engine::ShapeRenderer::Shape::Line);
    line->SetLineEnd({3, 0});
    line->SetLineWidth(0.1f);

    const DrawCommand* ball = CommandOf(sprite);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->sprite, "ball");
    EXPECT_EQ(ball->color, (engine::Color{1, 0, 0, 0.5f}));
    // The centre (1, 2) lands at pixel (540 + 100, 960 + 200) = (640, 1160). A size of 2 by 1
    // units is 200 by 100 pixels, so the corner is at (540, 1110).
    ExpectRect(ball->mesh.Bounds(), {540, 1110, 200, 100}, "sprite");
    // The sprite's centre is at x 640, so vertices left of it must carry the picture's right edge,
    // u = 1, and the others u = 0.
    for (const engine::MeshVertex& v : ball->mesh.vertices)
        EXPECT_FLOAT_EQ(v.uv.x, v.position.x < 640 ? 1.0f : 0.0f)
            << "flipped: the picture's left is drawn on the right";
    // The centre is at (240, 960). The scale makes 2 by 1 units into 4 by 2, and the quarter turn
    // swaps the sides, giving 200 by 400 pixels.
    ExpectRect(CommandOf(turned)->mesh.Bounds(), {240 - 100, 960 - 200, 200, 400}, "turned and scaled");
    EXPECT_TRUE(CommandOf(turned)->sprite.empty());
    // The size is the diameter: 0.5 units are 50 pixels around the centre (540, 460).
    ExpectRect(CommandOf(circle)->mesh.Bounds(), {515, 435, 50, 50}, "circle");
    // The line end is relative to the object: 3 units run 300 pixels right from (540, 960), and
    // the width of 0.1 units puts 5 pixels on either side.
    ExpectRect(CommandOf(line)->mesh.Bounds(), {540, 955, 300, 10}, "line");
}

TEST_F(BuildDrawListTest, WhatIsLeftOut) {
    auto* shown = AddRenderer<engine::ShapeRenderer>("shown", {});
    AddRenderer<engine::ShapeRenderer>("disabled", {})->SetEnabled(false);
    AddRenderer<engine::ShapeRenderer>("inactive", {})->gameObject()->SetActive(false);
    AddRenderer<engine::ShapeRenderer>("behind", {0, 0, -11});
    AddRenderer<engine::SpriteRenderer>("no sprite", {})->SetSprite("");
    // Its end is not set, and it is still expected among the drawn sources, so the default end
    // gives a line with some length. The next one sets its end to zero and disappears.
    auto* line = AddRenderer<engine::ShapeRenderer>("line", {});
    line->SetShape(engine::ShapeRenderer::Shape::Line);
    auto* point = AddRenderer<engine::ShapeRenderer>("line of no length", {});
    point->SetShape(engine::ShapeRenderer::Shape::Line);
    point->SetLineEnd({0, 0});
    engine::Canvas* canvas = UiDriver::BuildCanvas();
    auto* masked = UiDriver::AddWidget<engine::Image>(canvas, "Mask", {100, 100});
    // Hides the mask's own picture but not what it contains, so "Inside" is still drawn.
    masked->gameObject()->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    auto* inside = UiDriver::AddWidget<engine::Image>(masked, "Inside", {50, 50});
    auto* empty = UiDriver::AddWidget<engine::Image>(canvas, "Empty", {50, 50});
    empty->SetType(engine::Image::Type::Filled);
    // A filled image with nothing filled has no area and gives no command.
    empty->SetFillAmount(0);
    Frames(1);

    EXPECT_EQ(Sources(), (std::vector<const engine::Component*>{shown, line, inside}));

    // With the tag gone, main() finds no camera and the list is built from null. The world
    // renderers drop out and "Inside" is the one command left.
    camera_->gameObject()->SetTag("Untagged");
    EXPECT_EQ(engine::BuildDrawList(engine::Camera::main()).commands.size(), 1u)
        << "without a camera only the canvas";
}

TEST_F(BuildDrawListTest, CanvasGraphicsInScreenPixels) {
    // Half the 1080 by 1920 design size in both directions, so one canvas unit is half a pixel and
    // the canvas's centre is at pixel (270, 480).
    engine::Screen::SetSize(540, 960);
    engine::Canvas* canvas = UiDriver::BuildCanvas();
    auto* group =
        UiDriver::AddRect(canvas, "Group", {1080, 1920})->gameObject()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.5f);
    auto* bar = UiDriver::AddWidget<engine::Image>(group, "Bar", {200, 100}, {100, 0});
    bar->SetSprite("bar");
    bar->SetColor({1, 1, 1, 0.8f});
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar->SetFillOrigin(engine::Image::FillOrigin::Left);
    bar->SetFillAmount(0.25f);
    bar->SetGrey(true);
    auto* clipper = UiDriver::AddRect(group, "Clip", {100, 100}, {0, 300});
    clipper->gameObject()->AddComponent<engine::RectMask2D>();
    auto* text = UiDriver::AddWidget<engine::Text>(clipper, "Label", {300, 80});
    text->SetText("<color=#ff0000>3</color> 金币 <b>x</b> <u>");
    text->SetFontSize(40);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    Frames(1);

    const DrawCommand* barCommand = CommandOf(bar);
    ASSERT_NE(barCommand, nullptr);
    // The whole bar is 100 by 50 pixels centred at (320, 480), so its left edge is at 270. A
    // quarter filled from the left is 25 pixels wide.
    ExpectRect(barCommand->mesh.Bounds(), {270 + 50 - 50, 480 - 25, 25, 50},
               "a quarter of the bar, at half scale");
    // 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(barCommand->color.a, 0.4f) << "the group's opacity times the graphic's";
    EXPECT_TRUE(barCommand->grey);
    EXPECT_FALSE(barCommand->clip.has_value());

    const DrawCommand* label = CommandOf(text);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->kind, DrawCommand::Kind::Text);
    EXPECT_EQ(label->text, "3 金币 x <u>") << "known tags are markup, others are text";
    // Font size 40 at half a pixel per unit.
    EXPECT_FLOAT_EQ(label->fontPixels, 20);
    EXPECT_EQ(label->alignment, engine::TextAnchor::MiddleCenter);
    // The label takes its position from the clipper, 300 units or 150 pixels above the centre, and
    // measures 150 by 40 pixels.
    ExpectRect(label->rect, {270 - 75, 480 + 150 - 20, 150, 40}, "label");
    ASSERT_TRUE(label->clip.has_value());
    // The clip is 50 pixels wide and the label 150. The label's rectangle is not cut down; the
    // clip travels beside it in the command.
    ExpectRect(*label->clip, {270 - 25, 480 + 150 - 25, 50, 50}, "clipped to the mask's rectangle");
}

// A play field of images and labels under a root scaled to world units: 1 design unit is 1 pixel here.
TEST_F(BuildDrawListTest, WorldCanvasGraphicsThroughTheCameraBetweenTheWorldAndTheOverlay) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Field");
    root->transform()->SetPosition({1, 2, 0});
    // One design unit is 0.01 world units, which the camera shows as 0.01 * 100 = 1 pixel. The
    // root itself lands at pixel (640, 1160).
    root->transform()->SetLocalScale({0.01f, 0.01f, 1});
    root->AddComponent<engine::WorldCanvas>();
    auto* board = UiDriver::AddWidget<engine::Image>(root->transform(), "Board", {200, 100}, {100, 0});
    board->SetType(engine::Image::Type::Filled);
    board->SetFillMethod(engine::Image::FillMethod::Horizontal);
    board->SetFillOrigin(engine::Image::FillOrigin::Left);
    board->SetFillAmount(0.5f);
    auto* clipper = UiDriver::AddRect(root->transform(), "Clip", {100, 100}, {0, 300});
    clipper->gameObject()->AddComponent<engine::RectMask2D>();
    auto* hp = UiDriver::AddWidget<engine::Text>(clipper, "Hp", {300, 80});
    hp->SetText("12");
    hp->SetFontSize(40);
    auto* hidden = UiDriver::AddWidget<engine::Image>(root->transform(), "Hidden", {10, 10});
    hidden->gameObject()->SetActive(false);
    auto* pad = UiDriver::AddRect(root->transform(), "Pad", {10, 10});
    // A canvas of its own takes this branch out of the field's drawing, though it stays under the
    // field in the hierarchy.
    pad->gameObject()->AddComponent<engine::Canvas>();
    auto* padImage = UiDriver::AddWidget<engine::Image>(pad, "PadImage", {10, 10});
    // Even on sorting layer 5 the sprite comes before the field, because world renderers precede
    // world canvases.
    auto* world = AddRenderer<engine::SpriteRenderer>("ball", {}, 5);
    engine::Canvas* overlay = UiDriver::BuildCanvas();
    auto* cover = UiDriver::AddWidget<engine::Image>(overlay, "Cover", {100, 100});
    Frames(1);

    EXPECT_EQ(Sources(), (std::vector<const engine::Component*>{world, board, hp, padImage, cover}))
        << "a canvas under the field is drawn as a canvas of its own";
    // The board is centred 100 pixels right of the root, at (740, 1160), and spans x 640 to 840.
    // The filled left half ends at 740.
    ExpectRect(CommandOf(board)->mesh.Bounds(), {640, 1110, 100, 100},
               "half of the board through the camera");
    const DrawCommand* label = CommandOf(hp);
    // 40 * 0.01 * 100 = 40 pixels.
    EXPECT_FLOAT_EQ(label->fontPixels, 40) << "font units scaled by the root and the camera";
    // The clipper is 300 pixels above the root, so both label and clip are centred at (640, 1460).
    ExpectRect(label->rect, {640 - 150, 1160 + 300 - 40, 300, 80}, "label");
    ASSERT_TRUE(label->clip.has_value());
    ExpectRect(*label->clip, {640 - 50, 1160 + 300 - 50, 100, 100}, "clipped through the camera");

    root->GetComponent<engine::WorldCanvas>()->SetEnabled(false);
    // The board and the label go with their canvas, while the pad's image stays because a
    // different canvas draws it.
    EXPECT_EQ(Sources(), (std::vector<const engine::Component*>{world, padImage, cover}));
    root->GetComponent<engine::WorldCanvas>()->SetEnabled(true);
    camera_->gameObject()->SetTag("Untagged");
    // The two are the pad's image and the cover; the field needs a camera to be placed on the
    // screen.
    EXPECT_EQ(engine::BuildDrawList(engine::Camera::main()).commands.size(), 2u)
        << "without a camera only the overlay canvases";
}

TEST_F(BuildDrawListTest, AnAnimatedImageIsDrawnAsItsFrameShowsIt) {
    engine::Screen::SetSize(540, 960);
    engine::Canvas* canvas = UiDriver::BuildCanvas();
    auto* body = UiDriver::AddWidget<engine::Image>(canvas, "Body", {100, 200});
    body->SetSprite("own");
    body->SetColor({1, 0.5f, 1, 1});
    // Kept inactive while the animator is added and given its clips, so that they are in place
    // when the object is activated.
    body->gameObject()->SetActive(false);
    auto* animator = body->gameObject()->AddComponent<engine::Animator>();
    animator->clips = {std::make_shared<const engine::AnimationClip>(
        "hit", 1.0f, std::vector<engine::AnimationEvent>{},
        std::vector<engine::AnimationFrame>{
            {.sprite = "", .offset = {20, -40}, .scale = 0.5f, .tint = {0.5f, 1, 1, 0.5f}},
            {.sprite = "flash", .offset = {}, .scale = 2, .tint = engine::Color::white()},
        })};
    body->gameObject()->SetActive(true);
    Frames(1);

    const DrawCommand* shown = CommandOf(body);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->sprite, "own") << "a frame without a sprite keeps the image's picture";
    // Multiplied channel by channel: (1 * 0.5, 0.5 * 1, 1 * 1, 1 * 0.5).
    EXPECT_EQ(shown->color, (engine::Color{0.5f, 0.5f, 1, 0.5f}))
        << "the frame's tint times the image's colour";
    // The image is 50 by 100 pixels on this half-size screen, and the frame's scale halves that to
    // 25 by 50. The offset (20, -40) becomes (10, -20) pixels, moving the centre to (280, 460).
    ExpectRect(shown->mesh.Bounds(), {270 + 10 - 12.5f, 480 - 20 - 25, 25, 50},
               "half size, moved by the frame");
    animator->Update(0.75f);
    // Fetched again because the earlier pointer belongs to a list that this call replaces.
    shown = CommandOf(body);
    EXPECT_EQ(shown->sprite, "flash");
    // The second frame has no offset, so the centre is back at (270, 480), and 50 by 100 pixels
    // double to 100 by 200.
    ExpectRect(shown->mesh.Bounds(), {270 - 50, 480 - 100, 100, 200}, "twice the size about the pivot");
    animator->SetEnabled(false);
    EXPECT_EQ(CommandOf(body)->sprite, "own") << "a disabled animation shows nothing of its frame";
}

}  // namespace
}  // namespace zumzum::test
