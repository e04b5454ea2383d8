// Stage 1 drawn in a hidden window as the game draws it: the pieces where the board says, its empty cells
// bare, the launcher and the top wall; a drag shows the aim dots and a release sends out balls that are
// drawn where they fly. Skips without a display.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/GameCtrl.h"
#include "battle/aim/HelpLine.h"
#include "battle/balls/BallSystem.h"
#include "battle/board/GameData.h"
#include "battle/monsters/BaseMonster.h"
#include "data/player/LocalData.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderOutput.h"
#include "engine/sdl/FontLookup.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "foundation/resources/BuiltInResources.h"
#include "startup/BattleScene.h"
#include "startup/GameSprites.h"
#include "startup/autoplay/BoardHash.h"
#include "support/GeneratedTables.h"
#include "support/LocalDataScope.h"
#include "tests/startup/scene/StageWindowFixture.h"
#include "ui/widgets/CanvasWidth.h"

namespace zumzum::test {
namespace {

using engine::Color;
using engine::Vector2;

// The body picture's light fill, which the piece's tint colours.
constexpr float kBodyFill = 236.0f / 255.0f;
// Allowed difference per channel on the 0 to 1 scale, about 13 steps of 255.
constexpr float kTolerance = 0.05f;

// Adds to the running stage a way from world positions to pixels and checks of single pixels. The
// tests compare what was drawn with the positions and colours that the game objects report.
class StageWindowTest : public StageWindowFixture {
  protected:
    void SetUp() override {
        StageWindowFixture::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this check
        // the set-up would go on with a stage that is not ready.
        if (IsSkipped() || HasFatalFailure()) return;
        camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
    }

    // Drops the depth and keeps the pixel position, which both the picture lookups and the pointer
    // input use.
    Vector2 ScreenOf(engine::Vector3 world) const { return Vector2(camera->WorldToScreenPoint(world)); }
    /// The rectangle's point at that fraction of its width and height, on the screen.
    Vector2 ScreenOf(const engine::RectTransform& rect, Vector2 fraction) const {
        // Works in the rectangle's local space and transforms last, so scaling and parents are
        // accounted for. Fraction 0,0 is the corner at local.x, local.y and 1,1 the opposite one.
        const engine::Rect local = rect.rect();
        return ScreenOf(rect.TransformPoint(
            engine::Vector3{local.x + local.width * fraction.x, local.y + local.height * fraction.y, 0}));
    }
    // An object without an Image gives the clear colour instead of stopping the test.
    static Color ColourOf(const engine::Transform& object) {
        auto* image = object.gameObject()->GetComponent<engine::Image>();
        return image ? image->color() : Color::clear();
    }
    static void ExpectColour(const engine::Picture& frame, Vector2 at, Color expected,
                             const std::string& what) {
        // The position is cut down to a whole pixel, so 100.9 reads pixel 100. Alpha is not
        // compared.
        const Color actual = frame.At(static_cast<int>(at.x), static_cast<int>(at.y));
        EXPECT_NEAR(actual.r, expected.r, kTolerance) << what << " at " << at.x << "," << at.y;
        EXPECT_NEAR(actual.g, expected.g, kTolerance) << what << " at " << at.x << "," << at.y;
        EXPECT_NEAR(actual.b, expected.b, kTolerance) << what << " at " << at.x << "," << at.y;
    }
    static bool Bright(const engine::Picture& frame, Vector2 at) {
        const Color c = frame.At(static_cast<int>(at.x), static_cast<int>(at.y));
        // All three channels must pass, so a strong tint does not count as bright: full yellow (1,
        // 1, 0) fails on blue.
        return c.r > 0.75f && c.g > 0.75f && c.b > 0.75f;
    }

    engine::Camera* camera = nullptr;
};

TEST_F(StageWindowTest, DrawsThePiecesWhereTheBoardSaysAndLeavesEmptyCellsBare) {
    const engine::Picture frame = Frame();
    const auto anchors = BoardHash::Anchors();
    ASSERT_FALSE(anchors.empty()) << "stage 1 starts with pieces";
    for (const BaseMonster* piece : anchors) {
        const std::string what =
            piece->gameObject()->name() + " at " + std::to_string(piece->x) + "," + std::to_string(piece->y);
        const engine::Transform* body = piece->transform()->Find("body");
        ASSERT_NE(body, nullptr) << what;
        Color tint = ColourOf(*body);
        // The tint multiplies the picture's fill, so a full channel of 1 is expected as 236/255,
        // about 0.93, and a channel of 0.5 as about 0.46.
        tint = {tint.r * kBodyFill, tint.g * kBodyFill, tint.b * kBodyFill, 1};
        // Between the HP plate and the name: the body's own colour.
        const auto* rect = dynamic_cast<const engine::RectTransform*>(piece->transform());
        ASSERT_NE(rect, nullptr) << what;
        ExpectColour(frame, ScreenOf(*rect, {0.5f, 0.47f}), tint, what);
    }
    const Color board = ColourOf(*ctrl->chess_content);
    // Distance between neighbouring cell centres, one piece and one gap. Cell 2,3 lies at (2 *
    // pitch, 3 * pitch) from the origin of chess_parent.
    const float pitch = GameData::monsterWidth + GameData::monsterInterval;
    int bare = 0;
    for (int x = 0; x < GameData::MonsterXCount; ++x)
        for (int y = 0; y < GameData::MonsterYCount; ++y) {
            // Occupied cells are left out here; an empty one must show the colour of
            // chess_content.
            if (GameData::GetMonster({x, y}) != nullptr) continue;
            const engine::Vector3 centre = ctrl->chess_parent->TransformPoint({pitch * x, pitch * y, 0});
            if (ctrl->guideAnim && ctrl->guideAnim->activeInHierarchy()) continue;
            ExpectColour(frame, ScreenOf(centre), board,
                         "empty cell " + std::to_string(x) + "," + std::to_string(y));
            ++bare;
        }
    // Fails a run in which the loop skipped each cell, so the test cannot pass without having
    // looked at a bare one.
    EXPECT_GT(bare, 0);
}

TEST_F(StageWindowTest, DrawsTheLauncherAndTheTopWall) {
    const engine::Picture frame = Frame();
    EXPECT_TRUE(Bright(frame, ScreenOf(ctrl->ballUI->position()))) << "the launcher's disc";
    const engine::Transform* wall = ctrl->transform()->Find("wallTop");
    ASSERT_NE(wall, nullptr);
    const Vector2 wallOnScreen = ScreenOf(wall->position());
    // An ASSERT, so the test ends before it reads a pixel beyond the screen's height.
    ASSERT_LT(wallOnScreen.y, 960) << "the top wall is on the screen";
    ExpectColour(frame, wallOnScreen, ColourOf(*wall), "top wall");
}

TEST_F(StageWindowTest, ADragShowsTheAimDotsAndAReleaseSendsOutBallsDrawnWhereTheyFly) {
    const Vector2 launch = ScreenOf(ctrl->ballStartPoint->position());
    // 60 pixels to the left and 300 along y, a line about 11 degrees off the vertical.
    const Vector2 aim = launch + Vector2{-60, 300};
    // Each pointer event gets a frame of its own, so the press, the halfway move and the full move
    // reach the game one after another.
    engine::Input::PushPointer(engine::PointerPhase::Down, launch);
    Frames(1);
    engine::Input::PushPointer(engine::PointerPhase::Move, (launch + aim) * 0.5f);
    Frames(1);
    engine::Input::PushPointer(engine::PointerPhase::Move, aim);
    Frames(1);
    // Read while the pointer is still down, since the aim line belongs to the drag.
    engine::Picture frame = Frame();
    int dots = 0;
    // The list may hold empty or inactive entries; only active dots are checked and counted.
    for (const auto& dot : ctrl->line->useList)
        if (dot && dot->activeInHierarchy()) {
            EXPECT_TRUE(Bright(frame, ScreenOf(dot->transform()->position()))) << "dot " << dots;
            ++dots;
        }
    EXPECT_GT(dots, 3) << "the aim line is drawn";

    // Released where the last move ended, so the aim does not change with the release.
    engine::Input::PushPointer(engine::PointerPhase::Up, aim);
    Frames(1);
    // The fixture waited for this flag to be true, so false here means the turn was spent on the
    // shot.
    ASSERT_FALSE(ctrl->isCanShoot) << "the release launched";
    // Lets the balls travel first; close to the launcher its bright disc could pass for a ball.
    for (int i = 0; i < 12; ++i)
        Frames(1);
    // No frame runs between reading the picture and asking for the positions, so both describe the
    // same moment.
    frame = Frame();
    const std::vector<Vector2> balls = BallSystem::Instance()->GetBallsPos();
    ASSERT_FALSE(balls.empty()) << "a ball is in flight";
    for (Vector2 ball : balls)
        EXPECT_TRUE(Bright(frame, ScreenOf(engine::Vector3{ball.x, ball.y, 0})))
            << "ball at " << ball.x << "," << ball.y;
}

}  // namespace
}  // namespace zumzum::test
