// The world camera: world and screen points both ways, on screens of several shapes, and which camera is
// the main one.
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "support/EngineTest.h"

namespace zumzum::test {
namespace {

using engine::Camera;
using engine::Vector3;

// The size is half the visible height in world units. Passing another tag makes a camera that
// main() must pass over.
Camera* MakeCamera(Vector3 position, float size, const char* tag = Camera::kMainCameraTag) {
    engine::GameObject* go = engine::GameObject::Create("Camera");
    go->SetTag(tag);
    go->transform()->SetPosition(position);
    auto* camera = go->AddComponent<Camera>();
    camera->SetOrthographicSize(size);
    return camera;
}

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << label;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << label;
}

class CameraTest : public EngineTest {};

TEST_F(CameraTest, WorldToScreenOnScreensOfEveryShape) {
    struct Case {
        const char* label;
        int width, height;
        Vector3 cameraAt;
        float size;
        // The screen point's z is the depth in front of the camera, world z minus camera z: 0 -
        // (-10) = 10 in most cases.
        Vector3 world, screen;
    };
    // Pixels per unit are the screen's height / (2 * size). In the corner case that is 1920 / 19.2
    // = 100, so (5.4, 9.6) lands 540 right of and 960 above the centre, at (1080, 1920). The
    // half-size window gives 50, so 5.4 units are 270 pixels and end at its right edge, 540. A
    // point behind the camera still gets x and y, with the negative depth -12 + 10 = -2.
    const Case cases[] = {
        {"centre of a portrait screen", 1080, 1920, {0, 0, -10}, 9.6f, {0, 0, 0}, {540, 960, 10}},
        {"top-right corner", 1080, 1920, {0, 0, -10}, 9.6f, {5.4f, 9.6f, 0}, {1080, 1920, 10}},
        {"bottom-left corner", 1080, 1920, {0, 0, -10}, 9.6f, {-5.4f, -9.6f, 0}, {0, 0, 10}},
        {"moved camera", 1080, 1920, {2, 3, -10}, 9.6f, {2, 3, 0}, {540, 960, 10}},
        {"half-size window", 540, 960, {0, 0, -10}, 9.6f, {5.4f, 0, 0}, {540, 480, 10}},
        {"landscape keeps the height", 1920, 1080, {0, 0, -10}, 5.4f, {0, 5.4f, 0}, {960, 1080, 10}},
        {"landscape shows more width", 1920, 1080, {0, 0, -10}, 5.4f, {9.6f, 0, 0}, {1920, 540, 10}},
        {"tall phone", 1080, 2340, {0, 0, -10}, 11.7f, {5.4f, -11.7f, 0}, {1080, 0, 10}},
        {"behind the camera", 1080, 1920, {0, 0, -10}, 9.6f, {0, 0, -12}, {540, 960, -2}},
    };
    for (const Case& c : cases) {
        engine::Engine::Reset();
        engine::Screen::SetSize(c.width, c.height);
        Camera* camera = MakeCamera(c.cameraAt, c.size);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, c.label);
        // Works because the screen point carries the depth, from which the world z is recovered.
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world, std::string(c.label) + ", back");
    }
}

TEST_F(CameraTest, RoundTripsAndFollowsAResize) {
    Camera* camera = MakeCamera({1, -2, -10}, 5);
    for (auto [width, height] : {std::pair{540, 960}, std::pair{1080, 1920}, std::pair{800, 800}}) {
        // The camera is not told of the new size; it must use the current one in each conversion.
        engine::Screen::SetSize(width, height);
        for (Vector3 world : {Vector3{0, 0, 0}, Vector3{3.25f, -4.5f, 1}, Vector3{-7, 8, 20}}) {
            ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world,
                       std::to_string(width) + "x" + std::to_string(height));
        }
    }
    engine::Screen::SetSize(540, 960);
    // The point is one unit right of the camera at (1, -2). On 540 by 960 there are 96 pixels per
    // unit, giving (366, 480); on 1080 by 1920 there are 192, giving (732, 960).
    const Vector3 small = camera->WorldToScreenPoint({2, -2, 0});
    engine::Screen::SetSize(1080, 1920);
    const Vector3 large = camera->WorldToScreenPoint({2, -2, 0});
    EXPECT_FLOAT_EQ(large.x, small.x * 2) << "the same world point lands at the same fraction of the screen";
    EXPECT_FLOAT_EQ(large.y, small.y * 2);
    EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 192);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
    EXPECT_EQ(Camera::main(), nullptr);
    MakeCamera({}, 5, "Untagged");
    EXPECT_EQ(Camera::main(), nullptr) << "an untagged camera is not the main one";
    // Made before the camera that is expected to win, so the choice below shows that inactive and
    // disabled cameras are skipped rather than merely coming later.
    Camera* inactive = MakeCamera({}, 5);
    Camera* disabled = MakeCamera({}, 5);
    Camera* main = MakeCamera({}, 5);
    inactive->gameObject()->SetActive(false);
    disabled->SetEnabled(false);
    EXPECT_EQ(Camera::main(), main);
    inactive->gameObject()->SetActive(true);
    // Created earlier than the current main camera, it takes over once active again, so the answer
    // follows the present state and not an earlier result. The disabled one stays skipped.
    EXPECT_EQ(Camera::main(), inactive);
}

TEST_F(CameraTest, AFitWidthShowsThatWidthAcrossEveryScreen) {
    Camera* camera = MakeCamera({0, 0, -10}, 4);
    camera->SetFitWidth(10.8f);
    camera->SetFitWidth(-1);
    EXPECT_FLOAT_EQ(camera->fitWidth(), 10.8f) << "a negative width is ignored";
    for (auto [width, height] : {std::pair{540, 960}, std::pair{1080, 2340}, std::pair{800, 800}}) {
        engine::Screen::SetSize(width, height);
        const std::string label = std::to_string(width) + "x" + std::to_string(height);
        // Half the fit width is 5.4 units, so x -5.4 must fall on pixel 0 and 5.4 on the screen's
        // full width, whatever its shape.
        ExpectNear(camera->WorldToScreenPoint({-5.4f, 0, 0}), {0, height / 2.0f, 10}, label + ", left edge");
        ExpectNear(camera->WorldToScreenPoint({5.4f, 0, 0}), {static_cast<float>(width), height / 2.0f, 10},
                   label + ", right edge");
        // The size now follows from the width: 9.6 for 540 by 960, 11.7 for 1080 by 2340 and 5.4
        // for a square. The 4 given at creation has no effect meanwhile.
        EXPECT_FLOAT_EQ(camera->orthographicSize(), 5.4f * height / width) << label;
    }
    // Zero switches the fit off, unlike a negative width, which changes nothing.
    camera->SetFitWidth(0);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 4) << "without a fit width the size set holds again";
}

TEST_F(CameraTest, SizeMustBePositive) {
    Camera* camera = MakeCamera({}, 4);
    // Pixels per unit divide by the size, so zero has no meaning, and a negative size would turn
    // the picture over. Both calls leave the 4 in place.
    camera->SetOrthographicSize(0);
    camera->SetOrthographicSize(-3);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 4);
}

}  // namespace
}  // namespace zumzum::test
