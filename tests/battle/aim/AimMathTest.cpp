// The aiming arithmetic: touch to canvas point, the cancel area, the aim direction never flatter than
// moveLimitY, and the clamp of the next launch point.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "battle/aim/AimMath.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace zumzum::test {
namespace {

using engine::Vector2;

constexpr float kMoveLimitY = 0.3f;

TEST(AimMathTest, ATouchIsMeasuredFromTheScreenCentreAtTheCanvasWidthRatio) {
    // The scale is canvas width over screen width, 1080 / 540 = 2, for both axes. The touch (540,
    // 600) is (270, 120) from the centre and becomes (540, 240).
    const Vector2 screen{540, 960};
    EXPECT_EQ(AimMath::TouchCanvasPoint({270, 480}, screen, 1080), Vector2(0, 0));
    EXPECT_EQ(AimMath::TouchCanvasPoint({0, 0}, screen, 1080), Vector2(-540, -960));
    EXPECT_EQ(AimMath::TouchCanvasPoint({540, 600}, screen, 1080), Vector2(540, 240)) << "both axes by width";
}

// Each case pairs the offset from launch point to touch with the direction expected for it.
class AimDirectionTest : public ::testing::TestWithParam<std::tuple<Vector2, Vector2>> {};

TEST_P(AimDirectionTest, TheDirectionIsNormalisedThenRaisedToTheLimit) {
    const auto [to, expected] = GetParam();
    // The launch point lies away from the origin, so the cases pass only if the direction comes
    // from the difference of the two points.
    const Vector2 direction = AimMath::AimDirection({100, -500}, Vector2{100, -500} + to, kMoveLimitY);
    EXPECT_NEAR(direction.x, expected.x, 1e-5f);
    EXPECT_NEAR(direction.y, expected.y, 1e-5f);
}

// About 0.7071, the size of each component of a unit diagonal.
const float kHalf = std::sqrt(0.5f);

// Only y is raised and x stays, so the result may not have length 1: (-10, -10) normalises to
// (-0.707, -0.707) and ends as (-0.707, 0.3). (3, 1) gives y 0.316, just over the limit, and is
// left alone. A zero offset has to give x 0 and not a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Aims, AimDirectionTest,
    ::testing::Values(std::make_tuple(Vector2{10, 0}, Vector2{1, 0.3f}),                // sideways
                      std::make_tuple(Vector2{-10, 0}, Vector2{-1, 0.3f}),              // sideways, left
                      std::make_tuple(Vector2{-10, -10}, Vector2{-kHalf, 0.3f}),        // downwards
                      std::make_tuple(Vector2{0, -10}, Vector2{0, 0.3f}),               // straight down
                      std::make_tuple(Vector2{3, 1}, Vector2{0.9486833f, 0.3162278f}),  // just above
                      std::make_tuple(Vector2{3, 4}, Vector2{0.6f, 0.8f}),
                      std::make_tuple(Vector2{0, 0}, Vector2{0, 0.3f})));  // on the launch point

// The downcast holds because CreateWith is told to give the object a RectTransform.
engine::RectTransform* MakeRect(const char* name, engine::Transform* parent = nullptr) {
    return static_cast<engine::RectTransform*>(
        engine::GameObject::CreateWith<engine::RectTransform>(name, parent)->transform());
}

class CancelAreaTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeRect("Canvas");
        canvas->SetSizeDelta({1080, 1920});
        // At half scale the 1080x1920 canvas covers 540x960 world units around (270, 480), so
        // world and canvas coordinates differ and a mix-up shows.
        canvas->SetLocalScale({0.5f, 0.5f, 1});
        canvas->SetLocalPosition({270, 480, 0});
        cancel = MakeRect("bg_canelShoot", canvas);
        cancel->SetSizeDelta({1080, 200});
        // 200 high around y -860: the strip runs from -960 to -760, across the full canvas width.
        cancel->SetAnchoredPosition({0, -860});
        launch = MakeRect("ballStartPoint", canvas);
        launch->SetLocalPosition({0, -700, 0});
    }
    engine::RectTransform* canvas = nullptr;
    engine::RectTransform* cancel = nullptr;
    engine::Transform* launch = nullptr;
};

TEST_F(CancelAreaTest, TheCancelAreaHoldsTheBottomStripOfTheCanvas) {
    EXPECT_TRUE(AimMath::IsInCancelArea(*canvas, {0, -900}, *cancel));
    EXPECT_TRUE(AimMath::IsInCancelArea(*canvas, {-539, -959}, *cancel));
    EXPECT_FALSE(AimMath::IsInCancelArea(*canvas, {0, -700}, *cancel));
    EXPECT_FALSE(AimMath::IsInCancelArea(*canvas, {0, -760}, *cancel)) << "its top edge is outside";
}

TEST_F(CancelAreaTest, ATouchReadsAsACanvasPointACancelTestAndADirection) {
    const Vector2 screen{540, 960};
    // The screen centre is canvas (0, 0), straight above the launch point at (0, -700).
    const AimTouch up = AimMath::ReadTouch({270, 480}, screen, *launch, *cancel, kMoveLimitY);
    EXPECT_EQ(up.canvasPoint, Vector2(0, 0));
    EXPECT_FALSE(up.inCancelArea);
    EXPECT_NEAR(up.direction.x, 0, 1e-6f);
    EXPECT_NEAR(up.direction.y, 1, 1e-6f);

    // (500, 20) becomes canvas (460, -920), inside the strip and below the launch point, so the
    // direction is still lifted to the limit.
    const AimTouch low = AimMath::ReadTouch({500, 20}, screen, *launch, *cancel, kMoveLimitY);
    EXPECT_TRUE(low.inCancelArea);
    EXPECT_FLOAT_EQ(low.direction.y, kMoveLimitY);
}

class LaunchClampTest : public ::testing::TestWithParam<std::tuple<float, float, float, float>> {};

TEST_P(LaunchClampTest, TheNextLaunchPointStaysARadiusInsideTheBoard) {
    const auto [x, width, radius, expected] = GetParam();
    EXPECT_FLOAT_EQ(AimMath::ClampLaunchX(x, width, radius), expected);
}

// The limits are half the width less the radius: 540 - 18 = 522 on either side. At width 20 they
// cross, with the lower at -10 + 18 = 8 and the upper at -8, and the result is 8.
INSTANTIATE_TEST_SUITE_P(Returns, LaunchClampTest,
                         ::testing::Values(std::make_tuple(-535.0f, 1080.0f, 18.0f, -522.0f),
                                           std::make_tuple(535.0f, 1080.0f, 18.0f, 522.0f),
                                           std::make_tuple(100.0f, 1080.0f, 18.0f, 100.0f),
                                           std::make_tuple(-522.0f, 1080.0f, 18.0f, -522.0f),
                                           // A board narrower than a ball: the lower side wins.
                                           std::make_tuple(0.0f, 20.0f, 18.0f, 8.0f)));

TEST_F(CancelAreaTest, TheNextLaunchXIsTheBallInTheLauncherParentsSpace) {
    // The canvas is scaled by 0.5 and centred on (270, 480): world x 10 is canvas x -520.
    EXPECT_FLOAT_EQ(AimMath::NextLaunchX(*canvas, {10, 300, 0}, 1080, 18), -520);
    // (2 - 270) / 0.5 = -536 lies past the left limit and is clamped to -522.
    EXPECT_FLOAT_EQ(AimMath::NextLaunchX(*canvas, {2, 300, 0}, 1080, 18), -522);
}

}  // namespace
}  // namespace zumzum::test
