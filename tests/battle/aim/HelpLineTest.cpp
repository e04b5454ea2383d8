// The aim line: a ball-sized cast over walls and pieces, the marker at the touch, dots every interval up to
// it (none for a distance under one interval), reuse and growth of the dots, and hiding.
#include <gtest/gtest.h>

#include <vector>

#include "../../engine/physics/PhysicsScene.h"
#include "battle/aim/HelpLine.h"
#include "battle/board/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "support/EngineTest.h"

namespace zumzum::test {
namespace {

using engine::Vector2;

// Env and Chess walls stop the aim cast in these tests and a Ball wall does not. The numbers have
// to match the names given to the layers in SetUpTestSuite.
constexpr int kEnv = 8, kChess = 9, kBall = 10;

// Puts the start point at world (100, -500), straight below the walls that WallAt builds, so a
// cast along {0, 1} stops at y = -500 + distance. Tests draw through DrawHelpLine and then read
// the dots and the marker straight from the component's fields.
class HelpLineTest : public EngineTest {
  protected:
    static void SetUpTestSuite() {
        engine::LayerMask::SetLayerName(kEnv, "Env");
        engine::LayerMask::SetLayerName(kChess, "Chess");
        engine::LayerMask::SetLayerName(kBall, "Ball");
    }
    void SetUp() override {
        EngineTest::SetUp();
        // Board-sized cells for these canvas-sized shapes.
        engine::Engine::Get().Module<engine::PhysicsWorld2D>().SetGrid(100);
        canvas = engine::GameObject::Create("Canvas");
        engine::GameObject* lineObject = engine::GameObject::Create("line", canvas->transform());
        line = lineObject->AddComponent<HelpLine>();
        line->linePointParent = engine::GameObject::Create("points", lineObject->transform())->transform();
        line->hitBall = engine::GameObject::Create("hitBall", lineObject->transform())->transform();
        // The marker starts switched off, so a test that finds it active knows that drawing turned
        // it on.
        line->hitBall->gameObject()->SetActive(false);
        line->InitLinePointCount = 4;
        launcher = engine::GameObject::Create("launcher", canvas->transform())->transform();
        launcher->SetLocalPosition({0, -500, 0});
        start = engine::GameObject::Create("ballStartPoint", launcher)->transform();
        start->SetLocalPosition({100, 0, 0});
        // Comes last because it makes the dots from the count and the parent assigned above.
        line->InitHelpLine();
    }
    /// A wide wall across the line straight up from the start point, so that the cast circle stops after
    /// `distance`.
    static void WallAt(float distance, int layer = kEnv) {
        // The wall's lower edge lies one cast radius above the stopping point. For a distance of
        // 90 the edge is at -410 + radius, so the circle's centre comes to rest at -410.
        const float radius = GameData::ballRadius * 1.2f;
        MakeBox("wall",
                {.position = {100, -500 + distance + radius + 50}, .size = {400, 100}, .layer = layer});
    }
    // The flags in list order, which show not just how many dots are lit but that they are the
    // first ones.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& dot : line->useList)
            shown.push_back(dot->activeSelf());
        return shown;
    }
    int ShownCount() const {
        int count = 0;
        for (bool on : Shown())
            count += on ? 1 : 0;
        return count;
    }

    engine::GameObject* canvas = nullptr;
    HelpLine* line = nullptr;
    engine::Transform* launcher = nullptr;
    engine::Transform* start = nullptr;
};

TEST_F(HelpLineTest, InitialisationMakesHiddenDotsUnderTheirParent) {
    ASSERT_EQ(line->useList.size(), 4u);
    EXPECT_EQ(Shown(), std::vector<bool>(4, false));
    EXPECT_EQ(line->useList[0]->transform()->parent(), line->linePointParent.Get());
    // Neither the canvas nor the line object is given a scale here, so the root scale read at
    // initialisation is 1.
    EXPECT_FLOAT_EQ(line->rootScaleX, 1);
}

TEST_F(HelpLineTest, ADistanceUnderOneIntervalShowsOnlyTheMarker) {
    // One short of the 30-unit interval: 29 / 30 gives no whole interval, yet the marker still
    // goes to -500 + 29 = -471.
    WallAt(29);
    line->DrawHelpLine(*start, {0, 1});
    EXPECT_TRUE(line->hitBall->gameObject()->activeSelf());
    EXPECT_NEAR(line->hitBall->position().x, 100, 1e-3f);
    EXPECT_NEAR(line->hitBall->position().y, -471, 1e-3f);
    EXPECT_EQ(line->listIndex, 0);
    EXPECT_EQ(ShownCount(), 0);
}

TEST_F(HelpLineTest, AnExactMultipleOfTheIntervalGivesThatManyDotsCentredInTheirIntervals) {
    WallAt(90);
    line->DrawHelpLine(*start, {0, 1});
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, false}));
    for (int i = 0; i < 3; ++i) {
        // Expected at 15, 45 and 75. These heights count from the start point, not from the
        // canvas, where the first dot would be at -485.
        const engine::Vector3 at = line->useList[i]->transform()->localPosition();
        EXPECT_NEAR(at.x, 100, 1e-3f);
        EXPECT_NEAR(at.y, 30 * (i + 0.5f), 1e-3f) << "dot " << i;
    }
    EXPECT_EQ(line->lastListIndex, 3);
}

TEST_F(HelpLineTest, PiecesStopTheLineOtherLayersDoNot) {
    // The Ball wall is the nearer one. If it counted, the marker would stop at -460 with one dot;
    // passing through it, the cast ends at the Chess wall after 70, which holds two whole
    // intervals.
    WallAt(40, kBall);
    WallAt(70, kChess);
    line->DrawHelpLine(*start, {0, 1});
    EXPECT_EQ(ShownCount(), 2);
    EXPECT_NEAR(line->hitBall->position().y, -430, 1e-3f);
}

TEST_F(HelpLineTest, ALongerLineMakesMoreDotsAShorterOneHidesTheRest) {
    // Built by hand instead of through WallAt because the test needs the collider to destroy it
    // later. The gap of 180 gives 180 / 30 = 6 dots, two more than were prepared; 21.6 takes the
    // place of the cast radius.
    engine::BoxCollider2D* far =
        MakeBox("far", {.position = {100, -500 + 180 + 21.6f + 50}, .size = {400, 100}, .layer = kEnv});
    line->DrawHelpLine(*start, {0, 1});
    EXPECT_EQ(line->useList.size(), 6u) << "two made past the four made in advance";
    EXPECT_EQ(ShownCount(), 6);
    engine::Object::Destroy(far->gameObject());
    Frames(1);
    WallAt(60);
    line->DrawHelpLine(*start, {0, 1});
    // 60 / 30 lights two dots. The other four are switched off but stay in the list, ready for a
    // longer line.
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false, false, false}));
}

TEST_F(HelpLineTest, AMissLeavesTheLineAsItWas) {
    WallAt(90);
    line->DrawHelpLine(*start, {0, 1});
    // Nothing lies below the start point, so this cast hits nothing. The three dots and the marker
    // from the previous draw stay visible; a miss does not clear the line, StopDrawHelpLine does.
    line->DrawHelpLine(*start, {0, -1});
    EXPECT_EQ(ShownCount(), 3);
    EXPECT_TRUE(line->hitBall->gameObject()->activeSelf());
}

TEST_F(HelpLineTest, DotsAndMarkerPointAlongTheAim) {
    WallAt(200);
    line->DrawHelpLine(*start, Vector2{1, 1}.Normalized());
    ASSERT_GT(ShownCount(), 0);
    // Rotation is measured from straight up with clockwise negative, so an aim up and to the right
    // reads -45. The dot's angle is checked locally and the marker's in world space.
    EXPECT_NEAR(line->useList[0]->transform()->localEulerAngles().z, -45, 1e-3f);
    EXPECT_NEAR(line->hitBall->eulerAngles().z, -45, 1e-3f);
}

TEST_F(HelpLineTest, StoppingHidesEverything) {
    WallAt(90);
    line->DrawHelpLine(*start, {0, 1});
    line->StopDrawHelpLine();
    EXPECT_EQ(ShownCount(), 0);
    EXPECT_FALSE(line->hitBall->gameObject()->activeSelf());
    EXPECT_EQ(line->listIndex, 0);
    EXPECT_EQ(line->lastListIndex, 0);
    // This wall lies exactly on the first, which still stands, so the distance is 90 again. Three
    // lit dots show that the reset indices start the new line at the front of the list.
    WallAt(90);
    line->DrawHelpLine(*start, {0, 1});
    EXPECT_EQ(ShownCount(), 3) << "drawn again from the first dot";
}

}  // namespace
}  // namespace zumzum::test
